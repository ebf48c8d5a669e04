#include "providers/pile_model.h"

namespace quillmar {

PileModel::PileModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

int PileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PileModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlayingCard &card = m_cards[std::size_t(index.row())];
    switch (role) {
    case CardIdRole:
        return QString::fromUtf8(card.id.view().data(), qsizetype(card.id.view().size()));
    case SuitRole:
        return int(card.suit);
    case RankRole:
        return int(card.rank);
    case ShortNameRole:
    case Qt::DisplayRole:
        return QString::fromStdString(card.shortName());
    case IsTopRole:
        return index.row() == count() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> PileModel::roleNames() const
{
    return {{CardIdRole, "cardId"}, {SuitRole, "suit"}, {RankRole, "rank"},
        {ShortNameRole, "shortName"}, {IsTopRole, "isTop"}};
}

void PileModel::setCards(const Pile &cards)
{
    const std::size_t oldSize = m_cards.size();
    std::size_t common = 0;
    while (common < oldSize && common < cards.size() && m_cards[common].id == cards[common].id)
        ++common;
    if (common == oldSize && common == cards.size())
        return;

    if (common < oldSize) {
        beginRemoveRows({}, int(common), int(oldSize) - 1);
        m_cards.resize(common);
        endRemoveRows();
    }
    if (common < cards.size()) {
        beginInsertRows({}, int(common), int(cards.size()) - 1);
        m_cards.insert(m_cards.end(), cards.begin() + std::ptrdiff_t(common), cards.end());
        endInsertRows();
    }
    // The highest kept card was or has become the top card.
    if (common > 0) {
        const bool wasTop = common == oldSize;
        const bool isTop = common == cards.size();
        if (wasTop != isTop) {
            const QModelIndex row = index(int(common) - 1);
            Q_EMIT dataChanged(row, row, {IsTopRole});
        }
    }
    if (oldSize != cards.size())
        Q_EMIT countChanged();
    // Any change reaches the top: the piles differ at least in their last card.
    Q_EMIT topChanged();
}

} // namespace quillmar
