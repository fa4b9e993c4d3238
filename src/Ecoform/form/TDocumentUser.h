// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "Ecoform/form/FormControls.h"

namespace Ecoform {

// Everything a document needs from the person in front of it. The window
// answers with message boxes and cursors; the command-line runner and the
// tests answer without anyone.
class TDocumentUser {
public:
    enum class TQuestion {
        Information, // "Information" box, information icon, Yes and No
        Warning,     // "Warning" box, warning icon, Yes and No
    };

    struct TSaveAsAnswer {
        std::string fileName; // as typed
        std::string typeMask; // the chosen type: "*.ECO", "*.BAS", "*.TAB" or "*.*"
    };

    virtual ~TDocumentUser() = default;

    // A value outside its range: the modal "Confirm" box with a question-mark
    // icon and the single button "&Retry".
    virtual void ShowRangeMessage(TEdit edit, const std::string &message) = 0;

    // The standard error box: the application title, a stop icon and OK.
    virtual void ShowError(const std::string &message) = 0;

    // Puts the input focus back into an edit after its value was rejected.
    virtual void FocusEdit(TEdit edit) = 0;

    // The hour-glass while a command works, the arrow again after it.
    virtual void SetBusyCursor(bool busy) = 0;

    // A Yes/No question; true for Yes.
    virtual bool AskYesNo(TQuestion kind, const std::string &question) = 0;

    // The "Save As ..." dialog; nothing when it is cancelled.
    virtual std::optional<TSaveAsAnswer> AskSaveAsName(const std::string &initialName) = 0;
};

// Shows the hour-glass for as long as it lives, however the command ends.
class TBusyCursor {
public:
    explicit TBusyCursor(TDocumentUser &user) : m_user(user) { m_user.SetBusyCursor(true); }
    ~TBusyCursor() { m_user.SetBusyCursor(false); }
    TBusyCursor(const TBusyCursor &) = delete;
    TBusyCursor &operator=(const TBusyCursor &) = delete;

private:
    TDocumentUser &m_user;
};

} // namespace Ecoform
