import Rendello

PopUp {}
