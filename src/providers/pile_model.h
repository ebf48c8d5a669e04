#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "models/game_state.h"

namespace quillmar {

/// One pile (a tableau column or a foundation) as a list model, bottom card first.
///
/// setCards() changes only the rows that differ: the cards the old and new pile share at the
/// bottom stay, the old cards above them are removed and the new ones inserted, and the row whose
/// "isTop" flips is reported as changed. The model is never reset, so a view keeps its delegates
/// for every card that did not move.
class PileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Piles are made by GameNotifier.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The top card's suit and rank ordinals; -1 for an empty pile.
    Q_PROPERTY(int topSuit READ topSuit NOTIFY topChanged)
    Q_PROPERTY(int topRank READ topRank NOTIFY topChanged)

public:
    enum Role {
        CardIdRole = Qt::UserRole + 1, ///< QString: the card's id
        SuitRole, ///< int: suit ordinal (0 hearts, 1 diamonds, 2 clubs, 3 spades)
        RankRole, ///< int: rank ordinal (0 ace … 12 king)
        ShortNameRole, ///< QString: "10♠"
        IsTopRole, ///< bool: the pile's top card
    };
    Q_ENUM(Role)

    explicit PileModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_cards.size()); }
    [[nodiscard]] const Pile &cards() const { return m_cards; }
    [[nodiscard]] int topSuit() const { return m_cards.empty() ? -1 : int(m_cards.back().suit); }
    [[nodiscard]] int topRank() const { return m_cards.empty() ? -1 : int(m_cards.back().rank); }

    /// Makes the model show `cards`, touching only the rows that changed.
    void setCards(const Pile &cards);

Q_SIGNALS:
    void countChanged();
    /// A different card (or none) is now on top.
    void topChanged();

private:
    Pile m_cards;
};

} // namespace quillmar
