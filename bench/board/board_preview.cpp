// Shows the game table in a window of a given size with a chosen position, saves a picture of
// it and ends, for looking at the table by eye:
//
//   quillmar_board_preview <deal|long|finish|won> <width> <height> <out.png> [seconds to stay]
//
//   deal    a fresh deal
//   long    a game under way with long columns, empty columns and cards on the foundations
//   finish  a position the game can finish by itself ("Finish Game" is shown)
//   won     the end of a won game
//
// Run it under a display (xvfb-run) to see the table as OpenGL draws it.
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/game_engine.h"
#include "models/date_time.h"
#include "providers/game_provider.h"
#include "providers/providers.h"
#include "screens/app_setup.h"
#include "services/audio_service.h"
#include "services/preference_store.h"

Q_IMPORT_QML_PLUGIN(QuillmarPlugin)

using namespace quillmar;

namespace {

std::vector<PlayingCard> allCards(const GameState &dealt)
{
    std::vector<PlayingCard> cards;
    for (const Pile &column : dealt.tableau)
        cards.insert(cards.end(), column.begin(), column.end());
    return cards;
}

PlayingCard take(std::vector<PlayingCard> &cards, Suit suit, Rank rank)
{
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        if (it->suit == suit && it->rank == rank) {
            const PlayingCard card = *it;
            cards.erase(it);
            return card;
        }
    }
    return {};
}

GameState position(const QString &name)
{
    GameState dealt = GameEngine::initializeGame();
    if (name == QLatin1String("deal"))
        return dealt;

    std::vector<PlayingCard> cards = allCards(dealt);
    std::vector<Pile> foundations(4);
    std::vector<Pile> tableau(13);
    GameStateChanges changes;
    if (name == QLatin1String("long")) {
        // Hearts and clubs started on their foundations; the rest spread over uneven columns.
        for (int r = 0; r < 4; ++r)
            foundations[0].push_back(take(cards, Suit::hearts, Rank(r)));
        for (int r = 0; r < 2; ++r)
            foundations[2].push_back(take(cards, Suit::clubs, Rank(r)));
        const int lengths[13] = {3, 13, 5, 0, 9, 2, 4, 6, 0, 1, 3, 0, 0};
        size_t next = 0;
        for (int c = 0; c < 13; ++c)
            for (int k = 0; k < lengths[c] && next < cards.size(); ++k)
                tableau[size_t(c)].push_back(cards[next++]);
        while (next < cards.size())
            tableau[12].push_back(cards[next++]);
        changes.moveCount = 57;
    } else {
        // Column i holds the four cards of rank 12 - i, so every card can go up in turn.
        const bool won = name == QLatin1String("won");
        for (int r = 0; r < 13; ++r) {
            for (int s = 0; s < 4; ++s) {
                const PlayingCard card = take(cards, Suit(s), Rank(r));
                if (won || r < 3)
                    foundations[size_t(s)].push_back(card);
                else
                    tableau[size_t(12 - r)].push_back(card);
            }
        }
        changes.moveCount = won ? 131 : 88;
        if (won) {
            changes.status = GameStatus::won;
            changes.endTime = nowLocal();
        }
    }
    changes.tableau = tableau;
    changes.foundations = foundations;
    GameState state = dealt.copyWith(changes);
    // Started a while ago, so that the clock shows some time.
    state.startTime = nowLocal() - std::chrono::seconds(437);
    return state;
}

const char *const boardQml = R"(
import QtQuick
import Quillmar

Rectangle {
    color: "#F0F9FF"
    GameBoard { anchors.fill: parent }
}
)";

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <deal|long|finish|won> <width> <height> <out.png> [stay]\n",
            argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    // Drawn as the game would draw it on this machine.
    chooseSceneRendererForThisMachine();
    const QString scenario = QString::fromLocal8Bit(argv[1]);
    const int width = atoi(argv[2]);
    const int height = atoi(argv[3]);
    const QString out = QString::fromLocal8Bit(argv[4]);
    const int stay = argc > 5 ? atoi(argv[5]) : 0;

    QTemporaryDir dir;
    QString why;
    auto store = SettingsPreferenceStore::open(dir.filePath(QStringLiteral("preview.ini")), &why);
    if (!store)
        return 1;
    Providers providers(store.get(), SilentAudioPlayer::factory());
    Providers::setInstance(&providers);
    providers.game()->setState(std::make_shared<const GameState>(position(scenario)));

    QQuickView view;
    setupApplication(view.engine());
    QQmlComponent component(view.engine());
    component.setData(boardQml, QUrl(QStringLiteral("qrc:/preview/Board.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view.setContent(component.url(), &component, root);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(width, height);
    view.setPosition(0, 0);
    view.setFlags(Qt::FramelessWindowHint);
    view.show();

    int code = 0;
    QTimer::singleShot(800, &view, [&] {
        if (!view.grabWindow().save(out)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            code = 1;
        }
        QTimer::singleShot(stay * 1000, &app, &QGuiApplication::quit);
    });
    QGuiApplication::exec();
    Providers::setInstance(nullptr);
    return code;
}
