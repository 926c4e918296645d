/*
 * Fills a chooser thumbnail from its data, skipping an empty picture, name or action, and destroys
 * it on hiding if the data asked for that.
 */
#include "social/profile/ThumbAvatar.h"

void ThumbAvatar::Initialize(const DataThumbAvatar& data) {
    if (data.sprite)
        imageAvatar.SetSprite(data.sprite);
    if (!data.filename.isEmpty())
        shortCode = data.filename;
    if (data.action)
        button.OnClick.Add(this, [this, action = data.action] { action(shortCode); });
    markPremium.SetActive(data.isPremium);
    destroy = data.destroy;
}

void ThumbAvatar::OnDisable() {
    if (destroy)
        Destroy();
}
