#pragma once

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class LinkSource;
class PendingCheckoutStorage;

// Turns the checkout return link ("orva://checkout") into an immediate look at the waiting order:
// the open pending page polls at once, otherwise the home shell reopens it.
class DeepLinkService final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeepLinkService)
public:
    // Two holders' calls (the checkout pages' tracker and the live home shell, which is no registry
    // object) wired by the composition root; tests script them without a real checkout page.
    struct Operations {
        std::function<bool()> pendingScreenShowing;
        std::function<void()> pollNow;
        // The live home shell's resume (not a cold start); false when no shell is alive.
        std::function<bool()> resume;
    };

    DeepLinkService(PendingCheckoutStorage &pending, LinkSource &source, Operations operations,
                    QObject *parent = nullptr);

    // Follows later links and handles the start link once; never throws.
    QCoro::Task<> init();
    void handleUri(const QString &link);

    // Whether a link is the checkout return link: scheme and host only, case-insensitive.
    [[nodiscard]] static bool isCheckoutLink(const QString &link);
    static constexpr qsizetype kMaxLinkLength = 4096;

private:
    PendingCheckoutStorage &m_pending;
    QPointer<LinkSource> m_source;
    Operations m_ops;
    QMetaObject::Connection m_subscription;
    bool m_initialHandled = false;
};
