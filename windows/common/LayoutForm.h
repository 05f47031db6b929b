#pragma once

#include "platform/widgets/forms/Form.h"
#include "platform/widgets/layouts/Layout.h"

/// A window that is read from its stored layout. Its members find their components by name:
///
///     TUiButton& btn_ok = component("btn_ok");
class TLayoutForm : public TForm {
protected:
    /// Where a window's height is reckoned with its title bar, this is the share of that bar.
    static constexpr int titleBarHeight = 26;

    struct Lookup {
        const QObject& form;
        const char* name;

        template <std::derived_from<QObject> Component>
        operator Component&() const
        {
            return FindComponent<Component>(form, name);
        }
    };

    explicit TLayoutForm(const QString& layout) { ReadLayoutFile(*this, ":/windows/" + layout); }

    Lookup component(const char* name) const { return {*this, name}; }
};
