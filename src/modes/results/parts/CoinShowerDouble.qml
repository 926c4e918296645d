// The shower of a doubled gain: twice the coins, from the gain and from the button that doubled it.
CoinShower {
    count: 28
    coinSize: 34
}
