#pragma once

#include "core/state/state_holder.h"

#include <QObject>

#include <functional>
#include <utility>

// What every holder does alike with the texts it builds in C++ (failure sentences, labels).

// Relays a language switch to the holder that made it (its parent): installing a translator sends
// LanguageChange to the application object, and the holder's texts must be read again.
class LanguageChangeRelay final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageChangeRelay)
public:
    explicit LanguageChangeRelay(QObject *holder);

    // Emits `holder`'s textsChanged() on every language switch for as long as the holder lives.
    template <typename Holder> static void follow(Holder *holder) { follow(holder, &Holder::textsChanged); }
    // The same for a holder whose texts are read again on another signal of its own.
    template <typename Holder> static void follow(Holder *holder, void (Holder::*signal)())
    {
        QObject::connect(new LanguageChangeRelay(holder), &LanguageChangeRelay::languageChanged, holder, signal);
    }

Q_SIGNALS:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Publishes `next` through `held`: the holder's stateChanged() when it differs from the state held,
// and textsChanged() as well when what the texts are made of (`textSource` of a state: its failure,
// or a tuple of its failures) changed with it. Returns whether anything was published.
template <typename Holder, typename State, typename TextSource>
bool publishState(Holder *holder, StateHolder<State> &held, State next, TextSource textSource)
{
    const bool textsMoved = std::invoke(textSource, next) != std::invoke(textSource, held.get());
    if (!held.publish(std::move(next)))
        return false;
    Q_EMIT holder->stateChanged();
    if (textsMoved)
        Q_EMIT holder->textsChanged();
    return true;
}
