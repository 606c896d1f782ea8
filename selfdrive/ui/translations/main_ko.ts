<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ko_KR">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>업데이트 미루기</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>재부팅 후 업데이트</translation>
    </message>
</context>
<context>
    <name>AnnotatedCameraWidget</name>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>제한</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>실제 조향</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>횡제어</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>엔진 RPM</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>멀리</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>가까이</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>차간거리</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>스포츠</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>에코</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>가속</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>자동 종료</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>차량 시동을 끈 뒤 이 시간이 지나면 기기 전원을 끕니다.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>횡제어 튜닝</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>사용할 조향 제어기입니다.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>자동 차로 변경 지연</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>방향지시등을 켠 뒤 차로 변경을 시작하기까지의 시간입니다.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>시리얼 번호</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>보정 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>스위치 끔</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>스위치 켬</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>스위치 끔, 비활성</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>스위치 켬, 비활성</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>실험 모드</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>아직 개발 중인 주행 기능을 사용해 봅니다. 예상과 다르게 동작할 수 있으니 항상 주의를 기울이고 운전대에서 손을 떼지 마세요.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>설명이 있는 항목</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>이 항목처럼 제목을 누르면 설명을 펼치거나 접을 수 있습니다.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>숨겨진 항목</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>기기가 서버에 연결하지 못했습니다. 네트워크를 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;릴리스 노트&lt;/h2&gt;&lt;p&gt;이번 버전의 변경 사항:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;종료 타이머, 조향 제어기, 차로 변경 지연을 설정하는 조절 버튼.&lt;/li&gt;&lt;li&gt;개발 중인 기능을 켜기 전에 확인을 묻는 스위치.&lt;/li&gt;&lt;li&gt;대문자, 숫자, 기호를 입력할 수 있는 화면 키보드.&lt;/li&gt;&lt;li&gt;손가락으로 스크롤하는 목록과 전체 화면 대화 상자.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;설정은 즉시 저장되며, 변경되면 다른 프로세스가 읽어 들입니다. 기능을 끌 때는 확인을 묻지 않습니다.&lt;/p&gt;&lt;p&gt;알려진 제한: 대화 상자는 자신을 연 창을 덮습니다. 키보드는 백스페이스 외에는 키 반복이 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>이름 입력</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>3자 이상</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>언어 선택</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>lanvik을 사용하려면 이용 약관에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>거절하고 %1 제거</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik을 사용하려면 기기를 좌우 4° 이내, 위로 5°, 아래로 8° 이내로 장착해야 합니다. lanvik은 계속 보정을 수행하므로 초기화가 필요한 경우는 드뭅니다.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> 기기가 %2 %1°, %4 %3° 기울어져 있습니다.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>left</source>
        <translation>왼쪽으로</translation>
    </message>
    <message>
        <source>right</source>
        <translation>오른쪽으로</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>동글 ID</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>시리얼</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>운전자 카메라</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>미리보기</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>운전자 카메라 화면을 미리 보고 운전자 모니터링이 잘 보이는지 확인합니다. (차량 시동이 꺼져 있어야 함)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>보정 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>보정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>교육 가이드 다시 보기</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>lanvik의 규칙, 기능, 한계를 다시 확인합니다</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>교육 가이드를 다시 보시겠습니까?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>언어 변경</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>전원 끄기</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>언어를 저장하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>해제 후 재부팅</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>전원을 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>해제 후 전원 끄기</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>전체 기간</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>최근 1주</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>주행 횟수</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>마일</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>카메라 시작 중</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>실험 모드 / DE2E 켜짐 </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>편안한 모드 켜짐</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>%n자 이상 입력하세요!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>지금 업그레이드</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>%1 에서 nuvro kelvo 회원이 되세요</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>KELVO 혜택:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>원격 접속</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1년 저장 공간</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>개발자 혜택</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ 구독 중</translation>
    </message>
    <message>
        <source>nuvro kelvo</source>
        <translation>nuvro kelvo</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the web application's host name, in capitals</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>NUVRO POINTS</source>
        <translation>NUVRO 포인트</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> 개 알림</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> 개 알림</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik 사용 불가</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>제어 시작 대기 중</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>즉시 운전을 넘겨받으세요</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>제어가 응답하지 않음</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>장치를 재부팅하세요</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>기기를 nuvro 계정과 페어링하세요</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>휴대폰에서 %1 에 접속하세요</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>"add new device"를 누르고 오른쪽 QR 코드를 스캔하세요</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>%1 을(를) 홈 화면에 추가하면 앱처럼 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>방금</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>재부팅을 권장합니다.
재부팅하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QXCarPanel</name>
    <message>
        <source>Toyota / Lexus</source>
        <translation>Toyota / Lexus</translation>
    </message>
    <message>
        <source>Enable SnG Mod</source>
        <translation>SnG 개선 사용</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>일부 차종의 스톱 앤 고(SnG) 문제를 해결합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>FM 물리 버튼 제어 사용</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>차간거리 모드(FM) 제어를 물리 버튼(TSS2)과 연동합니다.
SDSU가 장착된 일부 TSS1 차량에서만 작동합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>AM 물리 버튼 제어 사용</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>가속 모드(AM) 제어를 물리 버튼(TSS2)과 연동합니다.
일부 TSS1 차량에서만 작동합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>도어 자동 잠금 사용</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>25 km/h 이상으로 주행하면 도어를 잠급니다.
일부 차량에서만 작동합니다.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>도어 자동 잠금 해제 사용</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>기어를 P로 바꾸면 도어 잠금을 해제합니다.
일부 차량에서만 작동합니다.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>TSS2 RAV4 전용 PID 튜닝 사용</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>2019년 이후 TSS2 RAV4에 전용 PID 튜닝을 사용합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>TSS-P Prius 전용 토크 튜닝 사용</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>조향각 센서에 문제가 있는 2017년형 PRIUS에 전용 토크 튜닝을 사용합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>ACC 설정 속도 조작 반전</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>ACC 설정 속도의 짧게 누르기(+5)와 길게 누르기(+1)를 서로 바꿉니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>EPS 개조 모드 사용</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>조향력을 높입니다. 개조된 EPS 펌웨어를 사용하는 경우에만 사용하세요.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>조향 가능 속도 미만 알림 표시</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>조향 가능 속도보다 느려지면 알림을 표시합니다.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>블랙박스 모드 우회</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>블랙박스 모드를 우회합니다.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>크루즈 속도 오버라이드 사용</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>차량 기본값보다 낮은 크루즈 속도를 설정할 수 있습니다. (보통 26~40 km/h)</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>이 속도 미만에서 오버라이드</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>설정한 크루즈 속도가 이 값보다 낮으면 오버라이드 기능이 켜집니다.
1 km/h = 0.62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
</context>
<context>
    <name>QXControlPanel</name>
    <message>
        <source>Lateral</source>
        <translation>횡방향</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>플래너 버전</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>기본 플래너 버전을 덮어씁니다.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>최신</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>제어기 종류</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>기본 제어기를 덮어씁니다.
1 = PID
2 = LQR
3 = 토크
차량에 따라 일부 옵션을 지원하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>토크 제어 자동 튜닝 사용</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>토크 제어기를 자동으로 튜닝합니다.
일부 차량에서만 잘 작동합니다.
더 선형적인 조향감을 줍니다.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>상시 횡제어</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>사용에 따른 책임은 본인에게 있습니다!
1 = 순정 종방향 제어
2 = lanvik 종방향 제어
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>ALC 도로 가장자리 감지</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>도로 가장자리에 너무 가까우면 차로 변경을 하지 않습니다.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>수동 차로 변경</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>방향지시등을 켜면 수동으로 차로를 변경할 수 있습니다.
참고: LCA/ALCA를 켜면 해당 설정이 수동 차로 변경보다 우선합니다.
예: 이 옵션이 켜져 있고 LCA가 20 km/h, ALCA가 40 km/h이면 20 km/h 미만에서는 수동 차로 변경이 됩니다.
LCA/ALCA를 끄고 이 옵션을 켜면 모든 속도에서 수동 차로 변경이 적용됩니다.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>기기 온도 확인 사용</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>최대 제어 속도 확인 사용</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>카메라 오프셋</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>기기를 안내대로 장착하지 못한 경우 카메라 위치를 보정합니다.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>주행 경로 오프셋</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>lanvik이 약간 왼쪽(+) 또는 오른쪽(-)으로 치우쳐 주행하게 하려면 조정하세요</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>차선 사용</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>가능하면 엔드투엔드 대신 차선을 사용합니다.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>대체 제어기 사용</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>설정 속도가 높을 때 대체 횡제어기를 사용합니다.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>설정 속도가 이보다 높을 때:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>ACC 설정 속도가 이 값보다 높으면 대체 제어기로 전환합니다.
1 km/h = 0.62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>대체 제어기</translation>
    </message>
    <message>
        <source>
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>
1 = PID
2 = LQR
3 = 토크
차량에 따라 일부 옵션을 지원하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>차로 변경 모드</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = 차로 변경 보조(LCA)
2 = 자동 차로 변경 보조(ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>LCA 최저 속도</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>LCA가 작동하는 최저 속도(mph).
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>ALCA 지연</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>차량이 ALCA 조건을 모두 충족하면 여기서 설정한 시간(초)만큼 기다린 뒤 자동으로 차로를 변경합니다.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>ALCA 최저 속도</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>ALCA가 작동하는 최저 속도(mph).
1 mph = 1.61 km/h</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>종방향</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>가속 모드 수동 제어</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>lanvik의 가속 제어를 조정하려면 켜세요.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>영상 기반 커브 제어 사용</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>카메라의 경로 예측으로 앞쪽 커브를 지나기에 알맞은 속도를 추정합니다.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>차간거리 모드 수동 제어</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>lanvik의 차간거리를 조정하려면 켜세요.
lanvik은 기본적으로 앞차와 1.45초 간격을 유지합니다.
가까이: 상황에 따라 바뀌며 정체 시 더 가까이 붙습니다. 보통: 상황에 따라 바뀌며 간격을 더 둡니다. 멀리: 순정과 같은 1.45초입니다. </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>다이내믹 엔드투엔드</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>엔드투엔드 종방향 제어를 자동으로 켜고 끕니다(초기 알파 단계). 순정 엔드투엔드 설정은 무시됩니다.</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E 차간거리 모드 적용</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>DE2E에서 차간거리 모드를 사용하려면 켜세요.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E 가속 모드 적용</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>DE2E에서 가속 모드를 사용하려면 켜세요.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E (VOACC 차량)</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>차량이 VOACC 방식이면 켜세요(예: Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>서비스</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>주행 중 블랙박스 사용</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>블랙박스처럼 화면을 녹화하려면 켜세요.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>GPS 기록 사용</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>주행 경로를 /data/media/0/gpx_logs/ 에 저장합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>하드웨어 - 일반</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>부팅 시 핫스팟 켜기</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>운전자 모니터링 사용(운전자 카메라)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>운전자 카메라로 운전자 모니터링을 하려면 켜세요.
켬 = 카메라 모니터링 + 조향 모니터링
끔 = 조향 모니터링만
켜면 기기 온도가 크게 오르니 사용에 따른 책임은 본인에게 있습니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Jetson 지원 사용</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Nvidia Jetson에서 qx를 실행하려면 켜세요.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Morrik 펌웨어 플래시</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>플래시</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>버튼을 누르면 morrik 펌웨어를 업데이트합니다.
업데이트가 끝나면 기기가 한 번 재부팅됩니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>morrik을 플래시하시겠습니까?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Morrik 펌웨어 복구</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>morrik에 문제가 생긴 경우에만 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>morrik 복구 스크립트를 실행하시겠습니까?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>quarvex 설정 초기화</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>버튼을 누르면 quarvex 설정을 모두 기본값으로 되돌립니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>qx 설정을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>주행 기록 모두 삭제</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>버튼을 누르면 모든 주행 기록(블랙박스 / gpx / 주행 로그)을 삭제합니다.</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>미디어를 모두 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>사용자 지정 API 서버 사용</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>사용자 지정 API 서버에 연결하려면 켜세요.
기본값은 "%1"이며, API 서버 URL을 바꾸려면 "qx_api_custom"을 변경하세요.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>자동 종료 사용</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>기기를 자동으로 종료하려면 켜세요.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>자동 종료 시간</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>종료까지 기다리는 시간을 조정합니다.
0 = 즉시 종료</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>재부팅을 권장합니다.
재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>일부 quarvex 설정을 초기화하지 못했습니다. 기기는 재부팅되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>내비게이션 사용</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>내장 내비게이션을 사용합니다.
재부팅이 필요합니다.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>MapD 사용</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>OSM으로 횡방향/종방향 제어를 보조합니다.
참고:
1. 이 기능은 차량이 lanvik 종방향 제어를 지원할 때만 작동합니다.
2. MapD는 향후 개선을 위해 주행 경로를 자동으로 OSM에 제공합니다.
3. /selfdrive/mapd 의 readme를 따라 mapd 오프셋을 직접 추가할 수 있습니다.
4. 오랫동안 인터넷에 연결하지 않으면 GPS 기록으로 기기 저장 공간이 가득 찰 수 있습니다. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>속도 제한 제어 사용</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>지도 데이터와 차량에서 얻은 제한 속도 표지 정보로 크루즈 속도를 도로의 제한 속도에 자동으로 맞춥니다.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>제한 속도 오프셋 사용</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>더 자연스러운 주행을 위해 실제 제한 속도보다 조금 높게 설정합니다.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>지도 기반 커브 제어 사용</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>지도 데이터의 곡률 정보로 앞쪽 커브를 지날 속도를 정합니다</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>OpenStreetMap 데이터베이스 업데이트</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>"OpenStreetMap 데이터베이스 업데이트"
기기를 재부팅하고 선택한 지역의 데이터베이스를 업데이트합니다.
지금 재부팅하시겠습니까?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>OpenStreetMap 데이터베이스</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>지역 선택</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>"OpenStreetMap 데이터베이스"
선택한 데이터베이스를 다운로드하려면 기기를 재부팅하세요. Quarvex는 재부팅할 때만 다운로드를 시작합니다.
지금 재부팅하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>화면 모드</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = 기본
1 = 주행 중 화면 끄기</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>화면 밝기</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>화면 밝기를 조정합니다.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>조용한 주행</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>알림을 표시하고 중요한 경고음만 재생합니다.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>속도 표시</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>현재 속도를 표시합니다.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>운전자 모니터링 표시</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>아이콘을 표시합니다.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>측면 정보 표시</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>조향각 / 앞차와의 거리 / 엔진 RPM을 표시합니다.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>상단 정보 표시</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>시간 / 시스템 온도 / 배터리 잔량을 표시합니다.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>앞차 속도/거리 표시</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>감지된 앞차의 속도와 거리를 표시합니다.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>무지개 경로</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>모든 Tesla 팬을 위해.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>기능</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - 일반</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - 제어</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - 화면</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - 차량</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - 지도</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>기기를 nuvro connect(%1)와 페어링하고 nuvro kelvo 혜택을 받으세요.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>기기 페어링</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation>ETH</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>LTE</source>
        <translation>LTE</translation>
    </message>
    <message>
        <source>5G</source>
        <translation>5G</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>차량</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>검색 중</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>Updates are only downloaded while the car is off.</source>
        <translation>업데이트는 차량 시동이 꺼져 있을 때만 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>never</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>SSH 키</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>경고: GitHub 설정에 있는 모든 공개 키에 SSH 접근 권한을 부여합니다. 본인 외의 GitHub 사용자 이름은 절대 입력하지 마세요. nuvro 직원은 자신의 GitHub 사용자 이름을 추가해 달라고 절대 요청하지 않습니다.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>GitHub 사용자 이름 입력</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>'%1'의 키를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>GitHub에 연결하지 못해 '%1'의 키를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>사용자 이름 '%1'이(가) GitHub에 없습니다</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>사용자 이름 '%1'에 GitHub 키가 없습니다</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>요청 시간이 초과되었습니다</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>SSH 사용</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>스크롤하여 동의</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>이용 약관</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>동의</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Wi-Fi 설정</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>테더링 설정</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>이 컴퓨터에서는 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>lanvik 사용</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>적응형 크루즈 컨트롤과 차로 유지 보조에 lanvik 시스템을 사용합니다. 이 기능을 사용하는 동안에는 항상 주의를 기울여야 합니다. 이 설정은 차량 시동을 끈 뒤에 적용됩니다.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>실험 모드</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>lanvik 종방향 제어(실험)</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>경고: 이 차량에서 lanvik 종방향 제어는 실험 기능이며, 자동 긴급 제동(AEB)이 꺼집니다.</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>이 차량에서 lanvik은 기본적으로 lanvik 종방향 제어 대신 차량 순정 ACC를 사용합니다. lanvik 종방향 제어로 전환하려면 켜세요. 실험적인 lanvik 종방향 제어를 사용할 때는 실험 모드를 켜는 것을 권장합니다.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>차로 이탈 경고 사용</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>50 km/h(31 mph) 이상으로 주행 중 방향지시등 없이 감지된 차선을 넘으면 차로로 돌아가라는 알림을 받습니다.</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>우핸들 사용</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>lanvik이 좌측 통행 규칙을 따르고 오른쪽 운전석에서 운전자 모니터링을 하도록 합니다.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>미터법 사용</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>속도를 mph 대신 km/h로 표시합니다.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>운전자 카메라 녹화 및 업로드</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>운전자 카메라의 데이터를 업로드해 운전자 모니터링 알고리즘 개선에 도움을 줍니다.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>가속 페달을 밟으면 해제</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>켜면 가속 페달을 밟을 때 lanvik이 해제됩니다.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>lanvik은 기본적으로 &lt;b&gt;편안한 모드&lt;/b&gt;로 주행합니다. 실험 모드에서는 편안한 모드에 아직 넣기 이른 &lt;b&gt;알파 단계 기능&lt;/b&gt;을 사용할 수 있습니다. 실험 기능은 다음과 같습니다:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 엔드투엔드 종방향 제어 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>주행 모델이 가속과 제동을 제어합니다. lanvik은 사람이 운전하듯 주행하며 빨간불과 정지 표지판에서도 멈춥니다. 주행 속도는 주행 모델이 정하므로 설정 속도는 상한으로만 작동합니다. 알파 단계 기능이므로 실수가 있을 수 있음을 예상하세요.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>새 주행 화면</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>저속에서는 일부 커브를 더 잘 보여 주기 위해 주행 화면이 전방 광각 카메라로 전환됩니다. 오른쪽 위에 실험 모드 로고도 표시됩니다.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>이 차량은 종방향 제어에 순정 ACC를 사용하므로 현재 실험 모드를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>실험 모드를 사용하려면 실험적 종방향 제어를 켜세요.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>lanvik 종방향 제어의 실험 버전은 릴리스가 아닌 브랜치에서 실험 모드와 함께 테스트할 수 있습니다.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>lanvik 종방향 제어는 향후 업데이트에서 지원될 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WifiDialog</name>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Joining networks is turned off on this machine</source>
        <translation>이 컴퓨터에서는 네트워크 연결이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>이 컴퓨터에서는 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Wi-Fi 네트워크를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>지원 안 됨</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>네트워크에 연결하면 이 컴퓨터 자체의 연결이 바뀌므로 꺼 두었습니다. 허용하려면 LANVIK_WIFI_JOIN=1 로 인터페이스를 시작하세요.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>"%1" 네트워크</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>이 컴퓨터에서는 "%1"에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>"%1"에 연결하지 못했습니다: 비밀번호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager가 응답하지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>"%1"에 연결하지 못했습니다.</translation>
    </message>
</context>
</TS>