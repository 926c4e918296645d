#pragma once

#include "backend/login/Profiles.h"
#include "engine/ui/Element.h"

/// Links a social-network login to the signed-in account, and logs how that went.
class Test : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void AddFacebook();

private:
    void Link(const SocialProfile& profile, const QString& token);
};
