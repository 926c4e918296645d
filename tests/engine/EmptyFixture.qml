import Rendello.Tests

Fixture {}
