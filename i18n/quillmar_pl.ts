<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of every confirming question: close it and do nothing.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The confirming button of a question when the question names no other.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DealNumberDialog</name>
    <message>
        <source>Play Deal #</source>
        <extracomment>Title of the dialog that asks for a deal's number (verb + noun: play the deal with the number ...).</extracomment>
        <translation>Wybór rozdania</translation>
    </message>
    <message>
        <source>Deal number</source>
        <extracomment>Grey hint in the empty number field: the number of a deal (noun).</extracomment>
        <translation>Numer rozdania</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the field: the number typed, as a deal's name.</extracomment>
        <translation>Rozdanie nr %1</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2</source>
        <extracomment>Under the empty field: the numbers a deal may have.</extracomment>
        <translation>Wpisz liczbę od %1 do %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button: close the dialog.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>Button (verb): deal and play the deal with the number typed.</extracomment>
        <translation>Rozdaj</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message numerus="yes">
        <source>Moves: %1, %n of 52 cards on the foundations</source>
        <extracomment>What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.</extracomment>
        <translation><numerusform>Ruchy: %1, na stosach bazowych %n z 52 kart</numerusform><numerusform>Ruchy: %1, na stosach bazowych %n z 52 kart</numerusform><numerusform>Ruchy: %1, na stosach bazowych %n z 52 kart</numerusform></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The number of moves made, in the footer.</extracomment>
        <translation>Ruchy: %1</translation>
    </message>
    <message>
        <source>%1/52</source>
        <extracomment>The cards on the foundations out of 52, in the footer.</extracomment>
        <translation>%1/52</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button's tooltip: %1 its name, %2 its keys.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <extracomment>Leave the table for the main menu (the game stays).</extracomment>
        <translation>Powrót do menu</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Start a new game (a new deal).</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back the last move (verb, the command).</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Make again the move taken back (verb, the command).</extracomment>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>What a screen reader says for the clock; %1 is the time played ("3:07").</extracomment>
        <translation>Czas %1</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the clock for a numbered deal; %1 is its number.</extracomment>
        <translation>Rozdanie nr %1</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Show a hint: a message naming a good move (the command; a noun in English).</extracomment>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Open the game's menu (a sheet from the bottom).</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>No moves available!</source>
        <extracomment>The hint's message when no card can move.</extracomment>
        <translation>Brak możliwych ruchów!</translation>
    </message>
    <message>
        <source>Move %1 to foundation</source>
        <extracomment>The hint's message: %1 the card to move ("7♣"), to its foundation.</extracomment>
        <translation>Przenieś %1 na stos bazowy</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Połóż %1 na %2</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <extracomment>Shown over the table while a winnable deal is being found (verb: the cards are being dealt).</extracomment>
        <translation>Rozdawanie…</translation>
    </message>
    <message>
        <source>Game table</source>
        <extracomment>Accessible name of the playing area (read by screen readers): the card table, not a table of data.</extracomment>
        <translation>Stół do gry</translation>
    </message>
    <message>
        <source>Finish Game</source>
        <extracomment>Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).</extracomment>
        <translation>Dokończ grę</translation>
    </message>
    <message>
        <source>Restart Deal?</source>
        <extracomment>Title of the question asked before the same deal (the same cards) is played again from the start.</extracomment>
        <translation>Rozdanie od nowa?</translation>
    </message>
    <message>
        <source>Are you sure you want to play this deal again from the start? Your current progress will be lost.</source>
        <translation>Czy na pewno chcesz zagrać to rozdanie od początku? Postęp w bieżącej grze zostanie utracony.</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Confirming button of that question (verb: play the deal again from the start).</extracomment>
        <translation>Od nowa</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the one in progress.</extracomment>
        <translation>Nowa gra?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Czy na pewno chcesz zacząć nową grę? Postęp w bieżącej grze zostanie utracony.</translation>
    </message>
</context>
<context>
    <name>GameMenuSheet</name>
    <message>
        <source>New Game</source>
        <extracomment>Entry of the game menu: start a new deal.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Restart Deal</source>
        <translation>Rozdanie od nowa</translation>
    </message>
    <message>
        <source>Play Deal #…</source>
        <translation>Zagraj rozdanie o numerze…</translation>
    </message>
    <message>
        <source>Can I still win?</source>
        <translation>Czy mogę jeszcze wygrać?</translation>
    </message>
    <message>
        <source>Show a Winning Move</source>
        <translation>Pokaż ruch do wygranej</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Pokaż rozwiązanie</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
    <message>
        <source>Baker's Dozen</source>
        <extracomment>The name of the patience (card game) this is, under the title: thirteen columns of four cards, built down regardless of suit.</extracomment>
        <translation>Tuzin piekarza</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>Main menu button (verb): go back to the unfinished game.</extracomment>
        <translation>Wznów grę</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Main menu button: opens the statistics screen.</extracomment>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Main menu button: opens the rules and the help.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Main menu button: opens the settings screen.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the unfinished one.</extracomment>
        <translation>Nowa gra?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>Czy na pewno chcesz zacząć nową grę? Postęp w bieżącej grze zostanie utracony.</translation>
    </message>
</context>
<context>
    <name>NoMovesOverlay</name>
    <message>
        <source>Undo</source>
        <extracomment>Left button of the box shown when no move is left: take back the last move (verb).</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Right button of that box: start a new game at once.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>No Moves Left</source>
        <extracomment>Title of that box: no column's top card can move any more.</extracomment>
        <translation>Brak ruchów</translation>
    </message>
    <message numerus="yes">
        <source>%n of 52 cards placed</source>
        <extracomment>How many cards reached the foundations.</extracomment>
        <translation><numerusform>Odłożono %n z 52 kart</numerusform><numerusform>Odłożono %n z 52 kart</numerusform><numerusform>Odłożono %n z 52 kart</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <extracomment>How many moves the game took.</extracomment>
        <translation><numerusform>%n ruch</numerusform><numerusform>%n ruchy</numerusform><numerusform>%n ruchów</numerusform></translation>
    </message>
</context>
<context>
    <name>ScreenTitleBar</name>
    <message>
        <source>Back (%1)</source>
        <extracomment>Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").</extracomment>
        <translation>Wstecz (%1)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).</extracomment>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings screen.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Heading of the sound and music section.</extracomment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>Title of a switch (one line, cut off beyond about 30 characters at the smallest window).</extracomment>
        <translation>Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>Play sounds for card movements</source>
        <translation>Odtwarzaj dźwięki przy ruchach kart</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>Title of a switch (one line: about 30 characters at most).</extracomment>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Play background music</source>
        <extracomment>Explanation under the 'Music' switch (wraps).</extracomment>
        <translation>Odtwarzaj muzykę w tle</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.</extracomment>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Animate card moves</source>
        <extracomment>Title of a switch: cards slide to their new place instead of jumping there.</extracomment>
        <translation>Animowane ruchy kart</translation>
    </message>
    <message>
        <source>Slide cards to their new place</source>
        <translation>Karty płynnie przesuwają się na nowe miejsce</translation>
    </message>
    <message>
        <source>Cards fit the window</source>
        <translation>Karty dopasowane do okna</translation>
    </message>
    <message>
        <source>Cards grow with the window's width and height (%1, %2 and %3 zoom)</source>
        <extracomment>Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.</extracomment>
        <translation>Karty rosną razem z szerokością i wysokością okna (powiększenie: %1, %2 i %3)</translation>
    </message>
    <message>
        <source>Suit in the corners</source>
        <translation>Kolor w rogach</translation>
    </message>
    <message>
        <source>Every card shows its suit beside the rank, also in a closed fan</source>
        <translation>Każda karta pokazuje kolor obok wartości, także w ściśniętym wachlarzu</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <extracomment>Title of a switch: each suit in its own colour.</extracomment>
        <translation>Talia czterobarwna</translation>
    </message>
    <message>
        <source>Hearts red, diamonds blue, clubs green, spades black</source>
        <translation>Kier czerwony, karo niebieskie, trefl zielony, pik czarny</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the section about how games are dealt and checked.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <extracomment>Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.</extracomment>
        <translation>Tylko rozdania do wygrania</translation>
    </message>
    <message>
        <source>New deals are checked by the solver first</source>
        <translation>Solver najpierw sprawdza każde nowe rozdanie</translation>
    </message>
    <message>
        <source>Warn when a move loses the win</source>
        <translation>Ostrzegaj o utracie wygranej</translation>
    </message>
    <message>
        <source>The solver checks each move in the background</source>
        <translation>Solver sprawdza w tle każdy ruch</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Heading of the section where the game's language is chosen.</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: follow the computer's language.</extracomment>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <extracomment>Flat button at the end of the settings: puts every setting back to how it was at first.</extracomment>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <extracomment>Title of the question asked before resetting the settings.</extracomment>
        <translation>Resetowanie ustawień</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>Czy na pewno chcesz przywrócić wszystkie ustawienia domyślne?</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>SolutionBar</name>
    <message>
        <source>Solution paused: %1 of %2 moves shown</source>
        <translation>Rozwiązanie wstrzymane: pokazano %1 z %2 ruchów</translation>
    </message>
    <message>
        <source>Showing the solution: %1 of %2 moves</source>
        <translation>Pokazywanie rozwiązania: %1 z %2 ruchów</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>SolverAnswerBar</name>
    <message>
        <source>Thinking…</source>
        <translation>Myślę…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzam…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back that many moves, back to where the game could still be won (a verb).</extracomment>
        <translation>Cofnij</translation>
    </message>
    <message numerus="yes">
        <source>Undo %n</source>
        <translation><numerusform>Cofnij %n</numerusform><numerusform>Cofnij %n</numerusform><numerusform>Cofnij %n</numerusform></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button in that bar while the solver works: drop the question.</extracomment>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillmar Solitaire cannot start because its settings store cannot be opened.

%1</source>
        <extracomment>The window shown when the game cannot start; %1 is a paragraph saying why.</extracomment>
        <translation>Nie można uruchomić Quillmar Solitaire, ponieważ nie da się otworzyć magazynu ustawień.

%1</translation>
    </message>
    <message>
        <source>The reason is unknown.</source>
        <translation>Przyczyna jest nieznana.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already open on the computer “%1”, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.

If it is no longer running there, delete the file %2 and start again.</source>
        <extracomment>The window shown when the game cannot start; %1 the other computer's name, %2 a file.</extracomment>
        <translation>Quillmar Solitaire jest już otwarty na komputerze „%1”, który korzysta z tego samego folderu ustawień. Dwie gry naraz nadpisywałyby sobie nawzajem statystyki i zapisaną grę: zamknij grę tam, a potem uruchom ją tutaj.

Jeśli tam już nie działa, usuń plik %2 i uruchom grę ponownie.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already running, but it does not answer. Two games at once would overwrite each other's statistics and saved game: close the other one (or end it in the system's task manager), then start the game again.</source>
        <extracomment>The window shown when a second start cannot reach the game already running.</extracomment>
        <translation>Quillmar Solitaire jest już uruchomiony, ale nie odpowiada. Dwie gry naraz nadpisywałyby sobie nawzajem statystyki i zapisaną grę: zamknij drugą (albo zakończ ją w systemowym menedżerze zadań), a potem uruchom grę ponownie.</translation>
    </message>
</context>
<context>
    <name>StartupErrorWindow</name>
    <message>
        <source>Quillmar Solitaire</source>
        <translation>Quillmar Solitaire</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <extracomment>Heading of the window shown instead of the game when it cannot start (the game is the subject: 'the game cannot start').</extracomment>
        <translation>Nie można uruchomić</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button (verb) that closes that window and ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>StatisticsScreen</name>
    <message>
        <source>-</source>
        <extracomment>Shown where there is no value yet.</extracomment>
        <translation>-</translation>
    </message>
    <message>
        <source>Games</source>
        <extracomment>Heading of the card with the numbers of games.</extracomment>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>Label under the number of games played (short: about 12 characters).</extracomment>
        <translation>Rozegrane</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Label under the number of games won (short: about 12 characters).</extracomment>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Win Rate</source>
        <extracomment>Label under the share of games won (short: about 12 characters).</extracomment>
        <translation>Skuteczność</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number ("12.5").</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Heading of the card with the moves of won games.</extracomment>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Label under an average (short: about 12 characters).</extracomment>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Label under the best (lowest or highest) figure (short: about 12 characters).</extracomment>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading of the card with the playing times of won games.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Win Streak</source>
        <extracomment>Heading of the card with the runs of games won in a row.</extracomment>
        <translation>Seria zwycięstw</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Label under the current run of wins (short: about 12 characters).</extracomment>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the card with the scores of won games.</extracomment>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Label under the sum of all scores (short: about 12 characters).</extracomment>
        <translation>Łącznie</translation>
    </message>
    <message>
        <source>Last played: %1</source>
        <extracomment>Under the statistics; %1 is the date of the last deal.</extracomment>
        <translation>Ostatnia gra: %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Title of the statistics screen.</extracomment>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <extracomment>Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.</extracomment>
        <translation>Resetuj statystyki</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics? This cannot be undone.</source>
        <translation>Czy na pewno chcesz wyzerować wszystkie statystyki? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.</source>
        <translation>Gra wygrana po tym, jak „Pokaż rozwiązanie” wykonało choć jeden jej ruch, liczy się jako rozegrana, nie wygrana: przerywa serię zwycięstw i nie dodaje punktów.</translation>
    </message>
</context>
<context>
    <name>TutorialScreen</name>
    <message>
        <source>Objective</source>
        <translation>Cel gry</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.</source>
        <translation>Przenieś wszystkie 52 karty na cztery stosy bazowe, układając na każdym karty jednego koloru od asa do króla.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Rozkład</translation>
    </message>
    <message>
        <source>All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.</source>
        <translation>Wszystkie 52 karty są rozdawane odkryte do 13 kolumn po 4 karty. Na początku króle są automatycznie przenoszone na spód swoich kolumn.</translation>
    </message>
    <message>
        <source>Moving Cards</source>
        <translation>Przekładanie kart</translation>
    </message>
    <message>
        <source>• Only the top card of each column can be moved
• Cards can be placed on a card one rank higher (regardless of suit)
• Example: A 5 can be placed on any 6
• Empty columns cannot be filled</source>
        <translation>• Przenosić można tylko wierzchnią kartę każdej kolumny
• Kartę można położyć na karcie starszej o jedno oczko (bez względu na kolor)
• Przykład: piątkę można położyć na dowolnej szóstce
• Pustych kolumn nie można zapełnić</translation>
    </message>
    <message>
        <source>Foundation Piles</source>
        <translation>Stosy bazowe</translation>
    </message>
    <message>
        <source>• Build foundations from Ace to King
• Each foundation must be the same suit
• Only Aces can start a foundation pile
• Double-tap a card to auto-move to foundation</source>
        <translation>• Stosy bazowe układa się od asa do króla
• Każdy stos bazowy musi być w jednym kolorze
• Stos bazowy można zacząć tylko od asa
• Kliknij kartę dwukrotnie, a sama przejdzie na stos bazowy</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>• Tap a card to select it
• Tap a valid destination to move
• Double-tap to auto-move to foundation
• Use Undo/Redo buttons to reverse moves</source>
        <translation>• Kliknij kartę, aby ją zaznaczyć
• Kliknij dozwolone miejsce, aby przenieść tam kartę
• Dwuklik przenosi kartę na stos bazowy
• Przyciski Cofnij i Ponów cofają i przywracają ruchy</translation>
    </message>
    <message>
        <source>Tips &amp; Strategy</source>
        <translation>Wskazówki i strategia</translation>
    </message>
    <message>
        <source>• Focus on exposing Aces and low cards first
• Try to keep columns with useful cards accessible
• Remember: empty columns are permanent!
• Use the Hint button if you're stuck
• Over 99% of Baker's Dozen games are winnable</source>
        <translation>• Najpierw staraj się uwolnić asy i niskie karty
• Dbaj, by kolumny z przydatnymi kartami pozostały dostępne
• Pamiętaj: pusta kolumna zostaje pusta na zawsze!
• Gdy utkniesz, użyj przycisku Podpowiedź
• Ponad 99% rozdań Tuzina piekarza da się wygrać</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>Move the cursor between the columns and the foundations</source>
        <translation>Przesuń kursor między kolumnami i stosami bazowymi</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Jump to the first or the last column</source>
        <translation>Skocz do pierwszej lub ostatniej kolumny</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Spacja, Enter</translation>
    </message>
    <message>
        <source>Tap the card under the cursor: select it, or move the selected card there</source>
        <translation>Jak kliknięcie karty pod kursorem: zaznacza ją albo przenosi tam zaznaczoną kartę</translation>
    </message>
    <message>
        <source>1 to 9, 0, J, Q, K</source>
        <translation>1–9, 0, J, Q, K</translation>
    </message>
    <message>
        <source>Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3</source>
        <translation>Kliknięcie kolumny 1–13 bez przesuwania kursora: 2, a potem 3 przenosi wierzchnią kartę kolumny 2 na kolumnę 3</translation>
    </message>
    <message>
        <source>Send the card under the cursor to its foundation</source>
        <translation>Wyślij kartę spod kursora na jej stos bazowy</translation>
    </message>
    <message>
        <source>Close the hint, the solver's answer or the selection; with nothing open, go back</source>
        <translation>Zamknij podpowiedź, odpowiedź solvera lub zaznaczenie; gdy nic nie jest otwarte – wróć</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Show a winning move (the solver picks it)</source>
        <translation>Pokaż ruch do wygranej (wybiera go solver)</translation>
    </message>
    <message>
        <source>Finish Game, when it is shown</source>
        <translation>„Dokończ grę”, gdy przycisk jest widoczny</translation>
    </message>
    <message>
        <source>New game (asks first)</source>
        <translation>Nowa gra (z pytaniem)</translation>
    </message>
    <message>
        <source>Restart the deal (asks first)</source>
        <translation>Rozdanie od nowa (z pytaniem)</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <extracomment>The three zoom keys, in the order of the action beside them.</extracomment>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>Larger cards; smaller cards; the usual size</source>
        <translation>Większe karty; mniejsze karty; zwykły rozmiar</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>Menu gry</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Quit (an unfinished game is saved)</source>
        <translation>Zakończ (niedokończona gra zostanie zapisana)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between buttons and switches; Space or Return presses the one marked</source>
        <translation>Przechodź między przyciskami i przełącznikami; Spacja lub Enter naciska zaznaczony</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Strzałki w górę i w dół, Page Up, Page Down</translation>
    </message>
    <message>
        <source>Scroll this page</source>
        <translation>Przewiń tę stronę</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Title of the help screen.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <extracomment>Heading of the box at the end of the help.</extracomment>
        <translation>Ciekawostka</translation>
    </message>
    <message>
        <source>Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!</source>
        <translation>Tuzin piekarza to jeden z pasjansów, w których najwięcej zależy od umiejętności. W przeciwieństwie do Klondike nic tu nie jest ukryte – wszystkie karty widać od samego początku!</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Title of the section listing the keys.</extracomment>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Show Solution: the solver plays a winning line; any key or tap takes over</source>
        <translation>Pokaż rozwiązanie: solver rozgrywa zwycięską linię; dowolny klawisz lub dotknięcie przejmuje grę</translation>
    </message>
</context>
<context>
    <name>WinOverlay</name>
    <message>
        <source>Menu</source>
        <extracomment>Left button of the box shown when the game is won: go to the main menu.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>Right button of that box: start a new game (a new deal) at once.</extracomment>
        <translation>Jeszcze raz</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of that box.</extracomment>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score of the won game; %1 is the number.</extracomment>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Label under the number of moves of the won game (short).</extracomment>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Label under the playing time of the won game (short).</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Streak</source>
        <extracomment>Label under the number of games won in a row (short).</extracomment>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Shown by the solver: counted as played, not won</source>
        <translation>Pokazane przez solver: liczy się jako rozegrana, nie wygrana</translation>
    </message>
</context>
<context>
    <name>quillmar::Formatter</name>
    <message>
        <source>Ace</source>
        <extracomment>A card's rank (the ace), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>as</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>A card's rank (the two), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>Three</source>
        <extracomment>A card's rank (the three).</extracomment>
        <translation>trójka</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>A card's rank (the four).</extracomment>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>A card's rank (the five).</extracomment>
        <translation>piątka</translation>
    </message>
    <message>
        <source>Six</source>
        <extracomment>A card's rank (the six).</extracomment>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>Seven</source>
        <extracomment>A card's rank (the seven).</extracomment>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>Eight</source>
        <extracomment>A card's rank (the eight).</extracomment>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>Nine</source>
        <extracomment>A card's rank (the nine).</extracomment>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>Ten</source>
        <extracomment>A card's rank (the ten).</extracomment>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>Jack</source>
        <extracomment>A card's rank (the jack, the court card).</extracomment>
        <translation>walet</translation>
    </message>
    <message>
        <source>Queen</source>
        <extracomment>A card's rank (the queen, the court card).</extracomment>
        <translation>dama</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>A card's rank (the king, the court card).</extracomment>
        <translation>król</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 kier</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 karo</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 trefl</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>%1 pik</translation>
    </message>
    <message>
        <source>Column %1, empty</source>
        <extracomment>A column's name for a screen reader; %1 is its number (1 to 13).</extracomment>
        <translation>Kolumna %1, pusta</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards.</extracomment>
        <translation><numerusform>Kolumna %1, %n karta</numerusform><numerusform>Kolumna %1, %n karty</numerusform><numerusform>Kolumna %1, %n kart</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards, top %2</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.</extracomment>
        <translation><numerusform>Kolumna %1, %n karta, na wierzchu %2</numerusform><numerusform>Kolumna %1, %n karty, na wierzchu %2</numerusform><numerusform>Kolumna %1, %n kart, na wierzchu %2</numerusform></translation>
    </message>
    <message>
        <source>Hearts foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Stos bazowy kier, pusty</translation>
    </message>
    <message>
        <source>Diamonds foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Stos bazowy karo, pusty</translation>
    </message>
    <message>
        <source>Clubs foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Stos bazowy trefl, pusty</translation>
    </message>
    <message>
        <source>Spades foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>Stos bazowy pik, pusty</translation>
    </message>
    <message>
        <source>Hearts foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Stos bazowy kier, na wierzchu %1</translation>
    </message>
    <message>
        <source>Diamonds foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Stos bazowy karo, na wierzchu %1</translation>
    </message>
    <message>
        <source>Clubs foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Stos bazowy trefl, na wierzchu %1</translation>
    </message>
    <message>
        <source>Spades foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>Stos bazowy pik, na wierzchu %1</translation>
    </message>
</context>
<context>
    <name>quillmar::SavingNotifier</name>
    <message>
        <source>Progress is being saved again.</source>
        <translation>Postęp znów jest zapisywany.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the folder %1 is read-only.</source>
        <extracomment>Told at the start when the game can read its settings but never write them.</extracomment>
        <translation>Nic nie zostanie zapisane: folder %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 cannot be read.</source>
        <translation>Nic nie zostanie zapisane: nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged, and no copy of them can be kept beside them.</source>
        <translation>Nic nie zostanie zapisane: ustawienia w pliku %1 są uszkodzone, a obok nich nie da się zachować ich kopii.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a copy is kept in %2.</source>
        <extracomment>%1 the settings file, %2 the copy of it that was kept.</extracomment>
        <translation>Nic nie zostanie zapisane: ustawienia w pliku %1 są uszkodzone i nie da się ich naprawić; ich kopia jest w %2.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 is read-only.</source>
        <translation>Nic nie zostanie zapisane: plik %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is missing. The game keeps trying.</source>
        <extracomment>Told once when changes stop reaching the disk; the game tries again by itself.</extracomment>
        <translation>Nie można zapisać postępu: brak folderu %1. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is read-only. The game keeps trying.</source>
        <translation>Nie można zapisać postępu: folder %1 jest tylko do odczytu. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 is read-only. The game keeps trying.</source>
        <translation>Nie można zapisać postępu: plik %1 jest tylko do odczytu. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.</source>
        <extracomment>%1 is the settings folder on that disk.</extracomment>
        <translation>Nie można zapisać postępu: dysk z folderem %1 jest tylko do odczytu. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk is full. The game keeps trying.</source>
        <translation>Nie można zapisać postępu: dysk jest pełny. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the registry refuses the changes. The game keeps trying.</source>
        <translation>Nie można zapisać postępu: rejestr systemu Windows odrzuca zmiany. Gra wciąż próbuje.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be written. The game keeps trying.</source>
        <translation>Nie można zapisać postępu: nie da się zapisywać do pliku %1. Gra wciąż próbuje.</translation>
    </message>
</context>
<context>
    <name>quillmar::SettingsPreferenceStore</name>
    <message>
        <source>%1 is not a file.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Nie można odczytać pliku %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>Why the game cannot start; %1 is the settings folder's path.</extracomment>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Nie można odczytać ustawień z pliku %1.</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>Ustawienia w pliku %1 są uszkodzone.</translation>
    </message>
</context>
<context>
    <name>quillmar::SolverNotifier</name>
    <message>
        <source>Still winnable: next, move %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Wciąż do wygrania. Następny ruch: %1 na stos bazowy</translation>
    </message>
    <message>
        <source>Still winnable: next, bring %1 down onto %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Wciąż do wygrania. Następny ruch: %1 ze stosu bazowego z powrotem na %2</translation>
    </message>
    <message>
        <source>Still winnable: next, move %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Wciąż do wygrania. Następny ruch: %1 na %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>Ruch do wygranej: %1 na stos bazowy</translation>
    </message>
    <message>
        <source>Winning move: %1 from its foundation to %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>Ruch do wygranej: %1 ze stosu bazowego z powrotem na %2</translation>
    </message>
    <message>
        <source>Winning move: %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>Ruch do wygranej: %1 na %2</translation>
    </message>
    <message>
        <source>The game is won</source>
        <translation>Gra jest wygrana</translation>
    </message>
    <message>
        <source>Still winnable</source>
        <translation>Wciąż do wygrania</translation>
    </message>
    <message>
        <source>Could not decide in time</source>
        <translation>Nie udało się rozstrzygnąć na czas</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>Tego rozdania nie da się wygrać</translation>
    </message>
    <message numerus="yes">
        <source>No move wins any more — it was winnable %n moves ago</source>
        <extracomment>"Show a Winning Move" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Żaden ruch już nie prowadzi do wygranej – była możliwa jeszcze %n ruch temu</numerusform><numerusform>Żaden ruch już nie prowadzi do wygranej – była możliwa jeszcze %n ruchy temu</numerusform><numerusform>Żaden ruch już nie prowadzi do wygranej – była możliwa jeszcze %n ruchów temu</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable — it was %n moves ago</source>
        <extracomment>"Can I still win?" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>Już nie do wygrania – było to możliwe jeszcze %n ruch temu</numerusform><numerusform>Już nie do wygrania – było to możliwe jeszcze %n ruchy temu</numerusform><numerusform>Już nie do wygrania – było to możliwe jeszcze %n ruchów temu</numerusform></translation>
    </message>
    <message>
        <source>No move wins any more</source>
        <translation>Żaden ruch już nie prowadzi do wygranej</translation>
    </message>
    <message>
        <source>No longer winnable</source>
        <translation>Już nie do wygrania</translation>
    </message>
    <message>
        <source>That move lost the win</source>
        <translation>Ten ruch przekreślił wygraną</translation>
    </message>
</context>
</TS>
