"""The drawings behind the icons, avatars, tips and scenes, all in one shaded style."""
