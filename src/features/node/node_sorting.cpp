/*
 * Returns new node lists, sorted or filtered, and leaves the given one alone. The comparator reads
 * latency through the caller's function when there is one, else from the node.
 */
#include "node_sorting.h"

#include <algorithm>

namespace {
// Names and ids compare by UTF-16 code units, not by locale.
int compareCodes(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseSensitive);
}
} // namespace

QList<VpnNode> sortNodes(const QList<VpnNode> &nodes, NodeSortField field, NodeSortDirection direction,
                         const NodeLatencyFn &latencyOf)
{
    QList<VpnNode> out = nodes;
    const bool descending = direction == NodeSortDirection::Descending;
    const auto less = [&](const VpnNode &a, const VpnNode &b) {
        if (field == NodeSortField::Name) {
            // Folds case, so "Tokyo" and "tokyo" tie here and the id decides.
            const int c = compareCodes(a.name.toLower(), b.name.toLower());
            if (c != 0)
                return descending ? c > 0 : c < 0;
        } else {
            // Asked again at each comparison, so latencyOf must give one answer per node for the
            // whole sort; std::sort needs a consistent order.
            const std::optional<int> la = latencyOf ? latencyOf(a) : a.latency;
            const std::optional<int> lb = latencyOf ? latencyOf(b) : b.latency;
            if (la && lb) {
                if (*la != *lb)
                    return descending ? *la > *lb : *la < *lb;
            } else if (la || lb) {
                // Direction plays no part here: 40, none, 25 sorts to 25, 40, none ascending and
                // to 40, 25, none descending.
                return la.has_value();
            }
        }
        return compareCodes(a.id, b.id) < 0;
    };
    std::sort(out.begin(), out.end(), less);
    return out;
}

QList<VpnNode> applyNodeFilter(const QList<VpnNode> &nodes, NodeFilter filter)
{
    if (filter == NodeFilter::All)
        return nodes;
    QList<VpnNode> out;
    for (const VpnNode &n : nodes) {
        if (n.isPremium == true)
            out.append(n);
    }
    return out;
}
