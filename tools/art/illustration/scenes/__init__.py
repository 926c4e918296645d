"""The pictures behind the table.

A scene is as wide as the widest screen. The game always shows its full height and crops the sides, so the middle fifth
must work alone as an upright picture. The top stays dark enough for white text, and the detail sits below the cards.
"""
