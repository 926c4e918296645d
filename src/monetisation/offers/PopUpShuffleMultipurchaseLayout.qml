// The shuffle offer that also sells for coins.
import Rendello

PopUpPurchaseShuffleLayout {
    isMultiPurchase: true
}
