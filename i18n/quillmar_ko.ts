<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <extracomment>Button of every confirming question: close it and do nothing.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The confirming button of a question when the question names no other.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DealNumberDialog</name>
    <message>
        <source>Play Deal #</source>
        <extracomment>Title of the dialog that asks for a deal's number (verb + noun: play the deal with the number ...).</extracomment>
        <translation>번호로 딜 선택</translation>
    </message>
    <message>
        <source>Deal number</source>
        <extracomment>Grey hint in the empty number field: the number of a deal (noun).</extracomment>
        <translation>딜 번호</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the field: the number typed, as a deal's name.</extracomment>
        <translation>딜 #%1</translation>
    </message>
    <message>
        <source>Enter a number from %1 to %2</source>
        <extracomment>Under the empty field: the numbers a deal may have.</extracomment>
        <translation>%1부터 %2까지의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button: close the dialog.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>Button (verb): deal and play the deal with the number typed.</extracomment>
        <translation>딜 시작</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message numerus="yes">
        <source>Moves: %1, %n of 52 cards on the foundations</source>
        <extracomment>What a screen reader says for the footer; %1 the moves, %n the cards on the foundations.</extracomment>
        <translation><numerusform>이동: %1, 파운데이션에 52장 중 %n장</numerusform></translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <extracomment>The number of moves made, in the footer.</extracomment>
        <translation>이동: %1</translation>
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
        <translation>메뉴로 돌아가기</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Start a new game (a new deal).</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back the last move (verb, the command).</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Make again the move taken back (verb, the command).</extracomment>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Time %1</source>
        <extracomment>What a screen reader says for the clock; %1 is the time played ("3:07").</extracomment>
        <translation>시간 %1</translation>
    </message>
    <message>
        <source>Deal #%1</source>
        <extracomment>Under the clock for a numbered deal; %1 is its number.</extracomment>
        <translation>딜 #%1</translation>
    </message>
    <message>
        <source>Hint</source>
        <extracomment>Show a hint: a message naming a good move (the command; a noun in English).</extracomment>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Open the game's menu (a sheet from the bottom).</extracomment>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>No moves available!</source>
        <extracomment>The hint's message when no card can move.</extracomment>
        <translation>움직일 수 있는 카드가 없습니다!</translation>
    </message>
    <message>
        <source>Move %1 to foundation</source>
        <extracomment>The hint's message: %1 the card to move ("7♣"), to its foundation.</extracomment>
        <translation>%1 카드를 파운데이션으로 옮기세요</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <extracomment>The hint's message: %1 the card to move, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>%1 카드를 %2 위로 옮기세요</translation>
    </message>
    <message>
        <source>Dealing…</source>
        <extracomment>Shown over the table while a winnable deal is being found (verb: the cards are being dealt).</extracomment>
        <translation>카드를 나누는 중…</translation>
    </message>
    <message>
        <source>Game table</source>
        <extracomment>Accessible name of the playing area (read by screen readers): the card table, not a table of data.</extracomment>
        <translation>게임 테이블</translation>
    </message>
    <message>
        <source>Finish Game</source>
        <extracomment>Button over the table, shown when the rest of the game can play itself: finish the game automatically (verb).</extracomment>
        <translation>자동 완료</translation>
    </message>
    <message>
        <source>Restart Deal?</source>
        <extracomment>Title of the question asked before the same deal (the same cards) is played again from the start.</extracomment>
        <translation>딜을 다시 시작할까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to play this deal again from the start? Your current progress will be lost.</source>
        <translation>이 딜을 처음부터 다시 하시겠습니까? 현재 진행 상황은 사라집니다.</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Confirming button of that question (verb: play the deal again from the start).</extracomment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the one in progress.</extracomment>
        <translation>새 게임을 시작할까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>새 게임을 시작하시겠습니까? 현재 진행 상황은 사라집니다.</translation>
    </message>
</context>
<context>
    <name>GameMenuSheet</name>
    <message>
        <source>New Game</source>
        <extracomment>Entry of the game menu: start a new deal.</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Restart Deal</source>
        <translation>딜 다시 시작</translation>
    </message>
    <message>
        <source>Play Deal #…</source>
        <translation>번호로 딜 선택…</translation>
    </message>
    <message>
        <source>Can I still win?</source>
        <translation>아직 이길 수 있나요?</translation>
    </message>
    <message>
        <source>Show a Winning Move</source>
        <translation>이기는 수 보기</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>메인 메뉴</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>해답 보기</translation>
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
        <translation>베이커스 더즌</translation>
    </message>
    <message>
        <source>Resume Game</source>
        <extracomment>Main menu button (verb): go back to the unfinished game.</extracomment>
        <translation>게임 계속하기</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Main menu button, and the confirming button of the 'New Game?' question: start a new game (a new deal).</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Main menu button: opens the statistics screen.</extracomment>
        <translation>통계</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Main menu button: opens the rules and the help.</extracomment>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Main menu button: opens the settings screen.</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <source>New Game?</source>
        <extracomment>Title of the question asked before a new game replaces the unfinished one.</extracomment>
        <translation>새 게임을 시작할까요?</translation>
    </message>
    <message>
        <source>Are you sure you want to start a new game? Your current progress will be lost.</source>
        <translation>새 게임을 시작하시겠습니까? 현재 진행 상황은 사라집니다.</translation>
    </message>
</context>
<context>
    <name>NoMovesOverlay</name>
    <message>
        <source>Undo</source>
        <extracomment>Left button of the box shown when no move is left: take back the last move (verb).</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Right button of that box: start a new game at once.</extracomment>
        <translation>새 게임</translation>
    </message>
    <message>
        <source>No Moves Left</source>
        <extracomment>Title of that box: no column's top card can move any more.</extracomment>
        <translation>남은 이동 없음</translation>
    </message>
    <message numerus="yes">
        <source>%n of 52 cards placed</source>
        <extracomment>How many cards reached the foundations.</extracomment>
        <translation><numerusform>52장 중 %n장을 올렸습니다</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <extracomment>How many moves the game took.</extracomment>
        <translation><numerusform>%n번 이동</numerusform></translation>
    </message>
</context>
<context>
    <name>ScreenTitleBar</name>
    <message>
        <source>Back (%1)</source>
        <extracomment>Tooltip of the back arrow; %1 is its keys ("Esc, Alt+Left").</extracomment>
        <translation>뒤로 (%1)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Accessible name of the back arrow at the top left of the settings, statistics and help screens (go back to the previous screen).</extracomment>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>Settings</source>
        <extracomment>Title of the settings screen.</extracomment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Heading of the sound and music section.</extracomment>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <extracomment>Title of a switch (one line, cut off beyond about 30 characters at the smallest window).</extracomment>
        <translation>효과음</translation>
    </message>
    <message>
        <source>Play sounds for card movements</source>
        <translation>카드를 움직일 때 소리 재생</translation>
    </message>
    <message>
        <source>Music</source>
        <extracomment>Title of a switch (one line: about 30 characters at most).</extracomment>
        <translation>음악</translation>
    </message>
    <message>
        <source>Play background music</source>
        <extracomment>Explanation under the 'Music' switch (wraps).</extracomment>
        <translation>배경 음악 재생</translation>
    </message>
    <message>
        <source>Table</source>
        <extracomment>Heading of the section about how the cards look and move: the card table (the playing area), not a table of data.</extracomment>
        <translation>테이블</translation>
    </message>
    <message>
        <source>Animate card moves</source>
        <extracomment>Title of a switch: cards slide to their new place instead of jumping there.</extracomment>
        <translation>카드 이동 애니메이션</translation>
    </message>
    <message>
        <source>Slide cards to their new place</source>
        <translation>카드가 새 위치로 미끄러지듯 이동</translation>
    </message>
    <message>
        <source>Cards fit the window</source>
        <translation>카드를 창 크기에 맞춤</translation>
    </message>
    <message>
        <source>Cards grow with the window's width and height (%1, %2 and %3 zoom)</source>
        <extracomment>Explanation under the switch; %1, %2 and %3 are the keys that zoom in, out and back.</extracomment>
        <translation>창의 너비와 높이에 맞춰 카드가 커집니다(확대/축소 키: %1, %2, %3)</translation>
    </message>
    <message>
        <source>Suit in the corners</source>
        <translation>모서리에 무늬 표시</translation>
    </message>
    <message>
        <source>Every card shows its suit beside the rank, also in a closed fan</source>
        <translation>카드가 촘촘히 겹쳐 있어도 모든 카드의 숫자 옆에 무늬를 표시합니다</translation>
    </message>
    <message>
        <source>Four-colour suits</source>
        <extracomment>Title of a switch: each suit in its own colour.</extracomment>
        <translation>4색 무늬</translation>
    </message>
    <message>
        <source>Hearts red, diamonds blue, clubs green, spades black</source>
        <translation>하트는 빨강, 다이아몬드는 파랑, 클럽은 초록, 스페이드는 검정</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Heading of the section about how games are dealt and checked.</extracomment>
        <translation>게임</translation>
    </message>
    <message>
        <source>Winnable deals only</source>
        <extracomment>Title of a switch: every new game is a deal (noun: an arrangement of the cards) that can be won.</extracomment>
        <translation>이길 수 있는 딜만</translation>
    </message>
    <message>
        <source>New deals are checked by the solver first</source>
        <translation>새 딜은 먼저 솔버가 확인합니다</translation>
    </message>
    <message>
        <source>Warn when a move loses the win</source>
        <translation>승리를 놓치는 이동 경고</translation>
    </message>
    <message>
        <source>The solver checks each move in the background</source>
        <translation>솔버가 백그라운드에서 이동마다 확인합니다</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Heading of the section where the game's language is chosen.</extracomment>
        <translation>언어</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The first entry of the language list: follow the computer's language.</extracomment>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <extracomment>Flat button at the end of the settings: puts every setting back to how it was at first.</extracomment>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <extracomment>Title of the question asked before resetting the settings.</extracomment>
        <translation>설정 재설정</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to defaults?</source>
        <translation>모든 설정을 기본값으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>재설정</translation>
    </message>
</context>
<context>
    <name>SolutionBar</name>
    <message>
        <source>Solution paused: %1 of %2 moves shown</source>
        <translation>해답 일시 정지: %2수 중 %1수 보여 줌</translation>
    </message>
    <message>
        <source>Showing the solution: %1 of %2 moves</source>
        <translation>해답 보여 주는 중: %2수 중 %1수</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>한 수</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>SolverAnswerBar</name>
    <message>
        <source>Thinking…</source>
        <translation>생각 중…</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>확인 중…</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Take back that many moves, back to where the game could still be won (a verb).</extracomment>
        <translation>실행 취소</translation>
    </message>
    <message numerus="yes">
        <source>Undo %n</source>
        <translation><numerusform>%n번 되돌리기</numerusform></translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button in that bar while the solver works: drop the question.</extracomment>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Quillmar Solitaire cannot start because its settings store cannot be opened.

%1</source>
        <extracomment>The window shown when the game cannot start; %1 is a paragraph saying why.</extracomment>
        <translation>설정 저장소를 열 수 없어 Quillmar Solitaire를 시작할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>The reason is unknown.</source>
        <translation>원인을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already open on the computer “%1”, which shares this settings folder. Two games at once would overwrite each other's statistics and saved game: close it there, then start it here.

If it is no longer running there, delete the file %2 and start again.</source>
        <extracomment>The window shown when the game cannot start; %1 the other computer's name, %2 a file.</extracomment>
        <translation>Quillmar Solitaire가 이 설정 폴더를 함께 쓰는 컴퓨터 “%1”에서 이미 열려 있습니다. 두 게임을 동시에 실행하면 서로의 통계와 저장된 게임을 덮어씁니다. 그 컴퓨터에서 게임을 닫은 뒤 여기서 시작하세요.

그곳에서 더 이상 실행 중이 아니라면 %2 파일을 삭제하고 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Quillmar Solitaire is already running, but it does not answer. Two games at once would overwrite each other's statistics and saved game: close the other one (or end it in the system's task manager), then start the game again.</source>
        <extracomment>The window shown when a second start cannot reach the game already running.</extracomment>
        <translation>Quillmar Solitaire가 이미 실행 중이지만 응답하지 않습니다. 두 게임을 동시에 실행하면 서로의 통계와 저장된 게임을 덮어씁니다. 다른 게임을 닫은 뒤(또는 시스템 작업 관리자에서 끝낸 뒤) 게임을 다시 시작하세요.</translation>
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
        <translation>시작할 수 없음</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button (verb) that closes that window and ends the program.</extracomment>
        <translation>종료</translation>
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
        <translation>게임</translation>
    </message>
    <message>
        <source>Played</source>
        <extracomment>Label under the number of games played (short: about 12 characters).</extracomment>
        <translation>플레이</translation>
    </message>
    <message>
        <source>Won</source>
        <extracomment>Label under the number of games won (short: about 12 characters).</extracomment>
        <translation>승리</translation>
    </message>
    <message>
        <source>Win Rate</source>
        <extracomment>Label under the share of games won (short: about 12 characters).</extracomment>
        <translation>승률</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number ("12.5").</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Heading of the card with the moves of won games.</extracomment>
        <translation>이동 수</translation>
    </message>
    <message>
        <source>Average</source>
        <extracomment>Label under an average (short: about 12 characters).</extracomment>
        <translation>평균</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Label under the best (lowest or highest) figure (short: about 12 characters).</extracomment>
        <translation>최고</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading of the card with the playing times of won games.</extracomment>
        <translation>시간</translation>
    </message>
    <message>
        <source>Win Streak</source>
        <extracomment>Heading of the card with the runs of games won in a row.</extracomment>
        <translation>연승</translation>
    </message>
    <message>
        <source>Current</source>
        <extracomment>Label under the current run of wins (short: about 12 characters).</extracomment>
        <translation>현재</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the card with the scores of won games.</extracomment>
        <translation>점수</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>Label under the sum of all scores (short: about 12 characters).</extracomment>
        <translation>합계</translation>
    </message>
    <message>
        <source>Last played: %1</source>
        <extracomment>Under the statistics; %1 is the date of the last deal.</extracomment>
        <translation>마지막 플레이: %1</translation>
    </message>
    <message>
        <source>Statistics</source>
        <extracomment>Title of the statistics screen.</extracomment>
        <translation>통계</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <extracomment>Tooltip and accessible name of the button at the top right, and the title of the question it asks: erase all statistics.</extracomment>
        <translation>통계 재설정</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all statistics? This cannot be undone.</source>
        <translation>모든 통계를 재설정하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <extracomment>Confirming button of that question (verb).</extracomment>
        <translation>재설정</translation>
    </message>
    <message>
        <source>A game won after Show Solution has played any of its moves counts as played, not won: it ends the winning streak and adds no score.</source>
        <translation>'해답 보기'가 한 수라도 둔 게임은 이겨도 승리가 아니라 플레이한 게임으로 셉니다. 연승이 끊기고 점수도 더해지지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TutorialScreen</name>
    <message>
        <source>Objective</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Move all 52 cards to the four foundation piles, building each from Ace to King in the same suit.</source>
        <translation>52장의 카드를 모두 네 개의 파운데이션으로 옮기세요. 각 파운데이션에는 같은 무늬를 에이스부터 킹까지 쌓습니다.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>All 52 cards are dealt face-up into 13 columns of 4 cards each. Kings are automatically moved to the bottom of their columns at the start.</source>
        <translation>52장의 카드를 모두 앞면이 보이게 4장씩 13열로 나눕니다. 시작할 때 킹은 자동으로 각 열의 다른 카드들 밑으로 옮겨집니다.</translation>
    </message>
    <message>
        <source>Moving Cards</source>
        <translation>카드 옮기기</translation>
    </message>
    <message>
        <source>• Only the top card of each column can be moved
• Cards can be placed on a card one rank higher (regardless of suit)
• Example: A 5 can be placed on any 6
• Empty columns cannot be filled</source>
        <translation>• 각 열의 맨 위 카드만 옮길 수 있습니다
• 카드는 한 단계 높은 카드 위에 놓을 수 있습니다(무늬 상관없음)
• 예: 5는 어떤 6 위에도 놓을 수 있습니다
• 빈 열은 채울 수 없습니다</translation>
    </message>
    <message>
        <source>Foundation Piles</source>
        <translation>파운데이션</translation>
    </message>
    <message>
        <source>• Build foundations from Ace to King
• Each foundation must be the same suit
• Only Aces can start a foundation pile
• Double-tap a card to auto-move to foundation</source>
        <translation>• 파운데이션은 에이스부터 킹까지 쌓습니다
• 각 파운데이션은 같은 무늬여야 합니다
• 파운데이션은 에이스로만 시작할 수 있습니다
• 카드를 더블클릭하면 파운데이션으로 자동 이동합니다</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>조작법</translation>
    </message>
    <message>
        <source>• Tap a card to select it
• Tap a valid destination to move
• Double-tap to auto-move to foundation
• Use Undo/Redo buttons to reverse moves</source>
        <translation>• 카드를 클릭하면 선택됩니다
• 옮길 수 있는 곳을 클릭하면 이동합니다
• 더블클릭하면 파운데이션으로 자동 이동합니다
• 실행 취소/다시 실행 버튼으로 이동을 되돌리거나 다시 할 수 있습니다</translation>
    </message>
    <message>
        <source>Tips &amp; Strategy</source>
        <translation>팁과 전략</translation>
    </message>
    <message>
        <source>• Focus on exposing Aces and low cards first
• Try to keep columns with useful cards accessible
• Remember: empty columns are permanent!
• Use the Hint button if you're stuck
• Over 99% of Baker's Dozen games are winnable</source>
        <translation>• 먼저 에이스와 낮은 카드를 꺼내는 데 집중하세요
• 쓸모 있는 카드가 있는 열은 꺼내기 쉽게 두세요
• 기억하세요: 빈 열은 영원히 비어 있습니다!
• 막히면 힌트 버튼을 사용하세요
• 베이커스 더즌 게임의 99% 이상은 이길 수 있습니다</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>화살표 키</translation>
    </message>
    <message>
        <source>Move the cursor between the columns and the foundations</source>
        <translation>열과 파운데이션 사이로 커서 이동</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Jump to the first or the last column</source>
        <translation>첫 번째 또는 마지막 열로 이동</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>스페이스, Enter</translation>
    </message>
    <message>
        <source>Tap the card under the cursor: select it, or move the selected card there</source>
        <translation>커서 위치의 카드를 클릭한 것과 같음: 선택하거나 선택한 카드를 그곳으로 옮김</translation>
    </message>
    <message>
        <source>1 to 9, 0, J, Q, K</source>
        <translation>1~9, 0, J, Q, K</translation>
    </message>
    <message>
        <source>Tap columns 1 to 13 straight away: 2 then 3 moves the top card of column 2 onto column 3</source>
        <translation>1~13열을 바로 클릭: 2 다음 3을 누르면 2열 맨 위 카드를 3열로 옮김</translation>
    </message>
    <message>
        <source>Send the card under the cursor to its foundation</source>
        <translation>커서 위치의 카드를 파운데이션으로 보냄</translation>
    </message>
    <message>
        <source>Close the hint, the solver's answer or the selection; with nothing open, go back</source>
        <translation>힌트, 솔버의 답, 선택을 닫음. 열린 것이 없으면 뒤로 가기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>힌트</translation>
    </message>
    <message>
        <source>Show a winning move (the solver picks it)</source>
        <translation>이기는 수 보기(솔버가 고름)</translation>
    </message>
    <message>
        <source>Finish Game, when it is shown</source>
        <translation>'자동 완료'(표시될 때)</translation>
    </message>
    <message>
        <source>New game (asks first)</source>
        <translation>새 게임(먼저 확인)</translation>
    </message>
    <message>
        <source>Restart the deal (asks first)</source>
        <translation>딜 다시 시작(먼저 확인)</translation>
    </message>
    <message>
        <source>%1; %2; %3</source>
        <extracomment>The three zoom keys, in the order of the action beside them.</extracomment>
        <translation>%1; %2; %3</translation>
    </message>
    <message>
        <source>Larger cards; smaller cards; the usual size</source>
        <translation>카드 크게; 카드 작게; 기본 크기</translation>
    </message>
    <message>
        <source>Game menu</source>
        <translation>게임 메뉴</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Quit (an unfinished game is saved)</source>
        <translation>종료(끝나지 않은 게임은 저장됨)</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move between buttons and switches; Space or Return presses the one marked</source>
        <translation>버튼과 스위치 사이 이동. 스페이스나 Enter로 표시된 항목을 누름</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>↑, ↓, Page Up, Page Down</translation>
    </message>
    <message>
        <source>Scroll this page</source>
        <translation>이 페이지 스크롤</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>Title of the help screen.</extracomment>
        <translation>게임 방법</translation>
    </message>
    <message>
        <source>Did you know?</source>
        <extracomment>Heading of the box at the end of the help.</extracomment>
        <translation>알고 계셨나요?</translation>
    </message>
    <message>
        <source>Baker's Dozen is one of the more skill-based solitaire games. Unlike Klondike, there's no hidden information - all cards are visible from the start!</source>
        <translation>베이커스 더즌은 실력이 많이 좌우하는 솔리테어 중 하나입니다. 클론다이크와 달리 숨겨진 정보가 없어 처음부터 모든 카드가 보입니다!</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <extracomment>Title of the section listing the keys.</extracomment>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Show Solution: the solver plays a winning line; any key or tap takes over</source>
        <translation>해답 보기: 솔버가 이기는 수순을 둡니다. 아무 키나 탭하면 직접 이어서 둡니다</translation>
    </message>
</context>
<context>
    <name>WinOverlay</name>
    <message>
        <source>Menu</source>
        <extracomment>Left button of the box shown when the game is won: go to the main menu.</extracomment>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>Right button of that box: start a new game (a new deal) at once.</extracomment>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <extracomment>Title of that box.</extracomment>
        <translation>축하합니다!</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>The score of the won game; %1 is the number.</extracomment>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>Moves</source>
        <extracomment>Label under the number of moves of the won game (short).</extracomment>
        <translation>이동 수</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Label under the playing time of the won game (short).</extracomment>
        <translation>시간</translation>
    </message>
    <message>
        <source>Streak</source>
        <extracomment>Label under the number of games won in a row (short).</extracomment>
        <translation>연승</translation>
    </message>
    <message>
        <source>Shown by the solver: counted as played, not won</source>
        <translation>솔버가 보여 줌: 승리가 아닌 플레이로 기록</translation>
    </message>
</context>
<context>
    <name>quillmar::Formatter</name>
    <message>
        <source>Ace</source>
        <extracomment>A card's rank (the ace), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>에이스</translation>
    </message>
    <message>
        <source>Two</source>
        <extracomment>A card's rank (the two), put into "%1 of hearts" and "up to %1".</extracomment>
        <translation>2</translation>
    </message>
    <message>
        <source>Three</source>
        <extracomment>A card's rank (the three).</extracomment>
        <translation>3</translation>
    </message>
    <message>
        <source>Four</source>
        <extracomment>A card's rank (the four).</extracomment>
        <translation>4</translation>
    </message>
    <message>
        <source>Five</source>
        <extracomment>A card's rank (the five).</extracomment>
        <translation>5</translation>
    </message>
    <message>
        <source>Six</source>
        <extracomment>A card's rank (the six).</extracomment>
        <translation>6</translation>
    </message>
    <message>
        <source>Seven</source>
        <extracomment>A card's rank (the seven).</extracomment>
        <translation>7</translation>
    </message>
    <message>
        <source>Eight</source>
        <extracomment>A card's rank (the eight).</extracomment>
        <translation>8</translation>
    </message>
    <message>
        <source>Nine</source>
        <extracomment>A card's rank (the nine).</extracomment>
        <translation>9</translation>
    </message>
    <message>
        <source>Ten</source>
        <extracomment>A card's rank (the ten).</extracomment>
        <translation>10</translation>
    </message>
    <message>
        <source>Jack</source>
        <extracomment>A card's rank (the jack, the court card).</extracomment>
        <translation>잭</translation>
    </message>
    <message>
        <source>Queen</source>
        <extracomment>A card's rank (the queen, the court card).</extracomment>
        <translation>퀸</translation>
    </message>
    <message>
        <source>King</source>
        <extracomment>A card's rank (the king, the court card).</extracomment>
        <translation>킹</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>하트 %1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>다이아몬드 %1</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>클럽 %1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <extracomment>A card's name for a screen reader; %1 is its rank ("Seven").</extracomment>
        <translation>스페이드 %1</translation>
    </message>
    <message>
        <source>Column %1, empty</source>
        <extracomment>A column's name for a screen reader; %1 is its number (1 to 13).</extracomment>
        <translation>%1열, 비어 있음</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards.</extracomment>
        <translation><numerusform>%1열, %n장</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Column %1, %n cards, top %2</source>
        <extracomment>A column's name for a screen reader; %1 its number, %n its cards, %2 its top card's name.</extracomment>
        <translation><numerusform>%1열, %n장, 맨 위 %2</numerusform></translation>
    </message>
    <message>
        <source>Hearts foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>하트 파운데이션, 비어 있음</translation>
    </message>
    <message>
        <source>Diamonds foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>다이아몬드 파운데이션, 비어 있음</translation>
    </message>
    <message>
        <source>Clubs foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>클럽 파운데이션, 비어 있음</translation>
    </message>
    <message>
        <source>Spades foundation, empty</source>
        <extracomment>A foundation's name for a screen reader, with no card on it.</extracomment>
        <translation>스페이드 파운데이션, 비어 있음</translation>
    </message>
    <message>
        <source>Hearts foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>하트 파운데이션, %1까지</translation>
    </message>
    <message>
        <source>Diamonds foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>다이아몬드 파운데이션, %1까지</translation>
    </message>
    <message>
        <source>Clubs foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>클럽 파운데이션, %1까지</translation>
    </message>
    <message>
        <source>Spades foundation, up to %1</source>
        <extracomment>A foundation's name for a screen reader; %1 is the rank of its top card ("Five").</extracomment>
        <translation>스페이드 파운데이션, %1까지</translation>
    </message>
</context>
<context>
    <name>quillmar::SavingNotifier</name>
    <message>
        <source>Progress is being saved again.</source>
        <translation>진행 상황이 다시 저장되고 있습니다.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the folder %1 is read-only.</source>
        <extracomment>Told at the start when the game can read its settings but never write them.</extracomment>
        <translation>아무것도 저장되지 않습니다. %1 폴더가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 cannot be read.</source>
        <translation>아무것도 저장되지 않습니다. %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged, and no copy of them can be kept beside them.</source>
        <translation>아무것도 저장되지 않습니다. %1의 설정이 손상되었고, 그 옆에 사본을 남길 수도 없습니다.</translation>
    </message>
    <message>
        <source>Nothing will be saved: the settings in %1 are damaged and cannot be repaired; a copy is kept in %2.</source>
        <extracomment>%1 the settings file, %2 the copy of it that was kept.</extracomment>
        <translation>아무것도 저장되지 않습니다. %1의 설정이 손상되어 고칠 수 없습니다. 사본은 %2에 있습니다.</translation>
    </message>
    <message>
        <source>Nothing will be saved: %1 is read-only.</source>
        <translation>아무것도 저장되지 않습니다. %1이(가) 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is missing. The game keeps trying.</source>
        <extracomment>Told once when changes stop reaching the disk; the game tries again by itself.</extracomment>
        <translation>진행 상황을 저장할 수 없습니다. %1 폴더가 없습니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the folder %1 is read-only. The game keeps trying.</source>
        <translation>진행 상황을 저장할 수 없습니다. %1 폴더가 읽기 전용입니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 is read-only. The game keeps trying.</source>
        <translation>진행 상황을 저장할 수 없습니다. %1이(가) 읽기 전용입니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk holding %1 is read-only. The game keeps trying.</source>
        <extracomment>%1 is the settings folder on that disk.</extracomment>
        <translation>진행 상황을 저장할 수 없습니다. %1 폴더가 있는 디스크가 읽기 전용입니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the disk is full. The game keeps trying.</source>
        <translation>진행 상황을 저장할 수 없습니다. 디스크가 가득 찼습니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: the registry refuses the changes. The game keeps trying.</source>
        <translation>진행 상황을 저장할 수 없습니다. 레지스트리가 변경을 거부합니다. 게임이 계속 시도합니다.</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be written. The game keeps trying.</source>
        <translation>진행 상황을 저장할 수 없습니다. %1에 쓸 수 없습니다. 게임이 계속 시도합니다.</translation>
    </message>
</context>
<context>
    <name>quillmar::SettingsPreferenceStore</name>
    <message>
        <source>%1 is not a file.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <extracomment>Why the game cannot start; %1 is the settings folder's path.</extracomment>
        <translation>%1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be read.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1의 설정을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings in %1 are damaged.</source>
        <extracomment>Why the game cannot start; %1 is the settings file's path.</extracomment>
        <translation>%1의 설정이 손상되었습니다.</translation>
    </message>
</context>
<context>
    <name>quillmar::SolverNotifier</name>
    <message>
        <source>Still winnable: next, move %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>아직 이길 수 있습니다. 다음 수: %1 카드를 파운데이션으로</translation>
    </message>
    <message>
        <source>Still winnable: next, bring %1 down onto %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>아직 이길 수 있습니다. 다음 수: %1 카드를 파운데이션에서 %2 위로 내리기</translation>
    </message>
    <message>
        <source>Still winnable: next, move %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>아직 이길 수 있습니다. 다음 수: %1 카드를 %2 위로</translation>
    </message>
    <message>
        <source>Winning move: %1 to its foundation</source>
        <extracomment>The solver's answer; %1 is a card ("7♣").</extracomment>
        <translation>이기는 수: %1 카드를 파운데이션으로</translation>
    </message>
    <message>
        <source>Winning move: %1 from its foundation to %2</source>
        <extracomment>The solver's answer; %1 a card on a foundation, %2 the column's top card it goes onto.</extracomment>
        <translation>이기는 수: %1 카드를 파운데이션에서 %2 위로</translation>
    </message>
    <message>
        <source>Winning move: %1 to %2</source>
        <extracomment>The solver's answer; %1 a card, %2 the card it goes onto ("7♣", "8♥").</extracomment>
        <translation>이기는 수: %1 카드를 %2 위로</translation>
    </message>
    <message>
        <source>The game is won</source>
        <translation>이미 이긴 게임입니다</translation>
    </message>
    <message>
        <source>Still winnable</source>
        <translation>아직 이길 수 있습니다</translation>
    </message>
    <message>
        <source>Could not decide in time</source>
        <translation>제한 시간 안에 판단하지 못했습니다</translation>
    </message>
    <message>
        <source>This deal cannot be won</source>
        <translation>이 딜은 이길 수 없습니다</translation>
    </message>
    <message numerus="yes">
        <source>No move wins any more — it was winnable %n moves ago</source>
        <extracomment>"Show a Winning Move" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>이제 이기는 수가 없습니다. %n번 이동하기 전에는 이길 수 있었습니다</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable — it was %n moves ago</source>
        <extracomment>"Can I still win?" on a lost game; %n moves back it could still be won.</extracomment>
        <translation><numerusform>더 이상 이길 수 없습니다. %n번 이동하기 전에는 가능했습니다</numerusform></translation>
    </message>
    <message>
        <source>No move wins any more</source>
        <translation>이제 이기는 수가 없습니다</translation>
    </message>
    <message>
        <source>No longer winnable</source>
        <translation>더 이상 이길 수 없습니다</translation>
    </message>
    <message>
        <source>That move lost the win</source>
        <translation>방금 이동으로 승리를 놓쳤습니다</translation>
    </message>
</context>
</TS>
