import Rendello
import Rendello.Engine

PlayAnimFromFrame {
    nameAnimation: "swing"
    percStartAnimation: 0.75

    Clip { name: "swing"; duration: 2; onFinished: sound.PlaySound() }
    AnimationPlayClip { id: sound; source: "Sounds/card-slide" }
}
