#include "features/desktop/deep_link_service.h"

#include "features/premium/pending_checkout_storage.h"
#include "platform/link_source.h"

#include <QDebug>
#include <QUrl>

DeepLinkService::DeepLinkService(PendingCheckoutStorage &pending, LinkSource &source, Operations operations,
                                 QObject *parent)
    : QObject(parent), m_pending(pending), m_source(&source), m_ops(std::move(operations))
{
}

QCoro::Task<> DeepLinkService::init()
{
    QPointer<DeepLinkService> self(this);
    try {
        if (!m_subscription && m_source)
            m_subscription = connect(m_source, &LinkSource::linkReceived, this, &DeepLinkService::handleUri);
        if (!m_initialHandled && m_source) {
            const std::optional<QString> link = co_await m_source->initialLink();
            if (!self)
                co_return;
            m_initialHandled = true;
            if (link)
                handleUri(*link);
        }
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("[DeepLink] init failed: ") + QString::fromUtf8(e.what());
    }
}

bool DeepLinkService::isCheckoutLink(const QString &link)
{
    if (link.size() > kMaxLinkLength)
        return false;
    // Only the scheme and the host decide. The checkout page appends whatever it likes after them,
    // and browsers hand such links over without encoding (spaces, braces, stray '%'), so the rest is
    // cut off before parsing: a strict parser would otherwise reject the whole link for it.
    const qsizetype colon = link.indexOf(QLatin1Char(':'));
    if (colon <= 0 || !link.mid(colon + 1).startsWith(QLatin1String("//")))
        return false;
    qsizetype end = colon + 3;
    while (end < link.size() && !QStringView(u"/?#").contains(link.at(end)))
        ++end;
    const QUrl url(link.left(end), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("orva") && url.host() == QLatin1String("checkout");
}

void DeepLinkService::handleUri(const QString &link)
{
    if (!isCheckoutLink(link))
        return;
    m_pending.setDismissedOutTradeNo(std::nullopt);
    if (m_ops.pendingScreenShowing && m_ops.pendingScreenShowing()) {
        qDebug().noquote() << QStringLiteral("[DeepLink] checkout link: the open order is polled now");
        if (m_ops.pollNow)
            m_ops.pollNow();
        return;
    }
    qDebug().noquote() << QStringLiteral("[DeepLink] checkout link: the stored order is resumed");
    if (m_ops.resume)
        m_ops.resume();
}
