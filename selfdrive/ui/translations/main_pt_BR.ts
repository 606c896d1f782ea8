<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Adiar atualização</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Reiniciar e atualizar</translation>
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
        <translation>MÁX</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VEL.</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>MÁXIMA</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>ÂNG. VOL.</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>Ctrl lat.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>MÉDIA</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>LONGE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>PERTO</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>DISTÂNCIA</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SPT</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>ACEL.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Desligamento automático</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Desliga o dispositivo após esse tempo com o carro desligado.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Ajuste lateral</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>O controlador de direção a ser usado.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Atraso da troca de faixa automática</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Por quanto tempo a seta fica ligada antes de a troca de faixa começar.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Redefinir calibração</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DESINSTALAR</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Chave desligada</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Chave ligada</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Chave desligada, bloqueada</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Chave ligada, bloqueada</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modo experimental</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Experimente funções de condução ainda em desenvolvimento. Elas podem se comportar de forma inesperada: fique atento e mantenha as mãos no volante.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Linha com descrição</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Toque no título de uma linha para abrir ou fechar a descrição dela, como esta.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Linha oculta</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>ALTERAR</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>O dispositivo não conseguiu acessar o servidor. Verifique a rede e tente novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Tem certeza de que deseja reiniciar?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Notas da versão&lt;/h2&gt;&lt;p&gt;Esta versão traz:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Seletores para o temporizador de desligamento, o controlador de direção e o atraso da troca de faixa.&lt;/li&gt;&lt;li&gt;Chaves que perguntam antes de ativar uma função ainda em desenvolvimento.&lt;/li&gt;&lt;li&gt;Um teclado na tela com maiúsculas, números e símbolos.&lt;/li&gt;&lt;li&gt;Listas que rolam com o dedo e diálogos em tela cheia.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;As configurações são salvas na hora e lidas pelos outros processos quando mudam. Desativar uma função nunca pede confirmação.&lt;/p&gt;&lt;p&gt;Limitações conhecidas: os diálogos cobrem a janela de onde foram abertos; o teclado só repete a tecla de apagar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Digite um nome</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Pelo menos 3 caracteres</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Digite uma senha</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Escolha um idioma</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>Você precisa aceitar os Termos e Condições para usar o lanvik.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Recusar, desinstalar %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>O lanvik exige que o dispositivo seja montado com no máximo 4° de inclinação para a esquerda ou direita, 5° para cima ou 8° para baixo. O lanvik se calibra continuamente, então raramente é preciso redefinir.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Seu dispositivo está apontado %1° %2 e %3° %4.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID do dongle</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Câmera do motorista</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉVIA</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Veja a câmera do motorista para garantir que o monitoramento do motorista tenha boa visibilidade. (o veículo deve estar desligado)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Redefinir calibração</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>Tem certeza de que deseja redefinir a calibração?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Rever o tutorial</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REVER</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>Reveja as regras, funções e limitações do lanvik</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>Tem certeza de que deseja rever o tutorial?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Alterar idioma</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>ALTERAR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Escolha um idioma</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>Não foi possível salvar o idioma. Tente novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Tem certeza de que deseja reiniciar?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Desative para reiniciar</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>Tem certeza de que deseja desligar?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Desative para desligar</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>ÚLTIMA SEMANA</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Viagens</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Milhas</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>iniciando câmera</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>MODO EXPERIMENTAL / DE2E LIGADO </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>MODO TRANQUILO LIGADO</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Mínimo de %n caractere!</numerusform>
            <numerusform>Mínimo de %n caracteres!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>Assinar agora</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>Torne-se membro nuvro kelvo em %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>VANTAGENS KELVO:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Acesso remoto</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 ano de dados</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Extras para devs</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ ASSINANTE</translation>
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
        <translation>PONTOS NUVRO</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>ATUALIZAR</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> ALERTAS</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> ALERTA</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik indisponível</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>Aguardando os controles</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>ASSUMA O CONTROLE JÁ</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>Os controles não respondem</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Reinicie o dispositivo</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Pareie seu dispositivo com sua conta nuvro</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Acesse %1 no seu celular</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>Toque em "adicionar novo dispositivo" e escaneie o QR code à direita</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Adicione %1 à tela inicial para usá-lo como um app</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Reinicialização recomendada.
Reiniciar?</translation>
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
        <translation>Ativar mod SnG</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Ative para corrigir o problema de Stop &amp; Go (SnG) em alguns modelos.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>Botão físico para FM</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Ative para ligar o modo de distância (FM) ao botão físico (TSS2).
SÓ FUNCIONA EM ALGUNS VEÍCULOS TSS1 COM SDSU.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>Botão físico para AM</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Ative para ligar o modo de aceleração (AM) ao botão físico (TSS2).
SÓ FUNCIONA EM ALGUNS VEÍCULOS TSS1.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Travamento automático das portas</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Ative para travar as portas acima de 25 km/h.
SÓ FUNCIONA EM ALGUNS VEÍCULOS.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Destravamento automático das portas</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Ative para destravar as portas ao engatar a posição P.
SÓ FUNCIONA EM ALGUNS VEÍCULOS.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>Ajuste PID especial RAV4 TSS2</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>Ative para usar um ajuste PID especial no RAV4 TSS2 2019 ou mais novo.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>Ajuste Torque especial Prius TSS-P</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Ative para usar um ajuste Torque especial no PRIUS 2017 com sensor de ângulo defeituoso.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>Inverter botões de velocidade do ACC.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>Inverte os botões do ACC: toque curto +5, toque longo +1.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>Ativar modo EPS modificado</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Aumenta a força da direção; use SÓ com firmware EPS modificado.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Alerta abaixo da velocidade de direção</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Mostra o alerta quando a velocidade está abaixo da mínima para a direção.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Ignorar modo dashcam</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Ative para ignorar o modo dashcam.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Forçar velocidade do piloto automático</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Permite definir a velocidade do piloto automático abaixo do mínimo do veículo (geralmente 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Forçar abaixo de</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>A função é ativada quando a velocidade definida do piloto automático é menor que este valor.
1 km/h = 0,62 mph.</translation>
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
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Versão do planejador</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Substitui a versão padrão do planejador.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>ATUAL</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Substitui o controlador padrão.
1 = PID
2 = LQR
3 = Torque
Seu veículo pode não suportar todas as opções; os resultados podem variar.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Autoajuste do controlador Torque</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Ajusta o controlador Torque automaticamente.
SÓ FUNCIONA BEM EM ALGUNS VEÍCULOS.
Direção mais linear.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Lateral sempre ligado</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>Use por sua conta e risco!
1 = Longitudinal original
2 = Longitudinal lanvik
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Troca de faixa: borda da pista</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Impede a troca de faixa quando você está perto demais da borda da pista.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Troca de faixa manual</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Permite trocar de faixa manualmente com a seta ligada.
OBS.: com LCA/ALCA ativado, as configurações deles têm prioridade.
Ex.: com esta opção, LCA a 20 km/h e ALCA a 40 km/h, abaixo de 20 km/h a troca de faixa é manual.
 Com LCA/ALCA desativados e esta opção ligada, a troca de faixa manual vale em QUALQUER VELOCIDADE.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Verificar temp. do dispositivo</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Verificar vel. máx. de controle</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Deslocamento da câmera</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Ajuste a posição da câmera se o dispositivo não estiver montado conforme as instruções.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Deslocamento da trajetória</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>Ajuste para o lanvik rodar um pouco mais à esquerda (+) ou à direita (-)</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Usar linhas da faixa</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Usar as linhas da faixa em vez do End-to-End quando possível.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Usar controlador alternativo</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Usa um controlador lateral alternativo em velocidades definidas mais altas.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Com velocidade definida acima de:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>Quando a velocidade definida do ACC passa deste valor, o controlador alternativo assume. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Controlador alternativo</translation>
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
3 = Torque
Seu veículo pode não suportar todas as opções; os resultados podem variar.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Modo de troca de faixa</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Assistente de troca de faixa (LCA)
2 = Troca de faixa automática (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>Vel. mín. LCA</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocidade mínima de ativação do LCA em mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>Atraso ALCA</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Quando o veículo atende a todos os critérios do ALCA, ele espera os segundos definidos aqui antes de trocar de faixa automaticamente.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>Vel. mín. ALCA</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocidade mínima de ativação do ALCA em mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Escolher modo de aceleração</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>Ative para ajustar a aceleração do lanvik.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Curvas pela câmera</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>Usa a trajetória prevista pela câmera para estimar a velocidade adequada nas próximas curvas.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Escolher modo de distância</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>Ative para ajustar a distância de seguimento do lanvik.
Por padrão, o lanvik mantém 1,45 s de distância do veículo à frente.
Perto é dinâmico e se aproxima mais no trânsito. Normal também é dinâmico, com mais distância, e Longe equivale aos 1,45 s originais </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>End-to-End dinâmico</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>Liga e desliga automaticamente o longitudinal End-to-End (fase bem inicial); a configuração End-to-End normal é ignorada</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E com modo de distância</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>Ative para usar o modo de distância no DE2E.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E com modo de aceleração</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>Ative para usar o modo de aceleração no DE2E.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E com VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Ative se o seu veículo usa VOACC (ex.: Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Dashcam durante a condução</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Ative para gravar a tela como uma dashcam.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>Ativar registro de GPS</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Salva seu trajeto em /data/media/0/gpx_logs/.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Hardware – Geral</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Ponto de acesso ao iniciar</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Monitoramento do motorista (câmera)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Ative para usar a câmera frontal no monitoramento do motorista.
Ligado = câmera frontal + monitoramento do volante
Desligado = só monitoramento do volante.
Aumenta muito a temperatura do dispositivo; use por sua conta e risco.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Ativar suporte a Jetson</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Ative se quiser rodar o qx em um Nvidia Jetson.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Gravar firmware do Morrik</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>GRAVAR</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Toque no botão para atualizar o firmware do seu Morrik.
O dispositivo reinicia uma vez ao terminar.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>Tem certeza de que deseja gravar o firmware do Morrik?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Recuperar firmware do Morrik</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>RECUPERAR</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Toque no botão SÓ se o seu Morrik tiver algum problema.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>Tem certeza de que deseja executar o script de recuperação do Morrik?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>Redefinir config. do quarvex</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REDEFINIR</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Toque no botão para voltar todas as configurações do quarvex ao padrão.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>Tem certeza de que deseja redefinir as configurações do qx?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Apagar todos os registros</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>APAGAR</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>Toque no botão para apagar TODOS os seus registros de condução (incluindo dashcam, GPX e registros de condução).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>Apagar mesmo todas as gravações?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Usar servidor de API próprio</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Ative para se conectar a um servidor de API próprio.
Padrão: "%1"; altere "qx_api_custom" para mudar a URL do servidor de API.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Desligamento automático</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Ative para desligar o dispositivo automaticamente.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Desligar após</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Ajuste o tempo de espera para desligar.
0 = desligar na hora.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Reinicialização recomendada.
Reiniciar?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>Não foi possível redefinir algumas configurações do quarvex. O dispositivo não foi reiniciado.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Ativar navegação</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Usa a navegação integrada.
É preciso reiniciar.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>Ativar MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Usa o OSM para auxiliar o controle lateral e longitudinal.
Observações:
1. Só funciona se o seu carro suportar o controle longitudinal do lanvik.
2. O MapD envia sua rota ao OSM automaticamente para melhorar o mapa.
3. Para adicionar seus próprios ajustes ao MapD, siga o readme em /selfdrive/mapd.
4. Ficar muito tempo sem internet pode encher o armazenamento com os rastros de GPS. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Controle por limite de velocidade</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Usa os limites de velocidade dos dados de mapa e do carro para ajustar automaticamente a velocidade do piloto automático à via.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Margem sobre o limite</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Define o limite um pouco acima do real para uma condução mais natural.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Curvas pelo mapa</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>Usa a curvatura dos dados de mapa para definir a velocidade nas próximas curvas</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>Atualizar banco de dados OpenStreetMap</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>"Atualizar banco de dados OpenStreetMap"
O dispositivo vai reiniciar e atualizar o banco de dados da região escolhida.
Reiniciar agora?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>Banco de dados OpenStreetMap</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>ESCOLHER</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Escolha sua região</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>"Banco de dados OpenStreetMap"
Reinicie o dispositivo para baixar o banco de dados escolhido. O Quarvex só o baixa ao reiniciar.
Reiniciar agora?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Modo de tela</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Padrão
1 = Tela desligada ao dirigir</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>PADRÃO</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Brilho da tela</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Ajuste o brilho da tela.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>Condução silenciosa</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Mostra os alertas e só toca os sons de alerta importantes.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Mostrar velocidade</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Ative para mostrar sua velocidade atual.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Indicador de monitoramento</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Ative para mostrar o ícone.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Informações laterais</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Ative para mostrar o ângulo do volante / a distância do veículo à frente / o RPM do motor.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Informações no topo</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Ative para mostrar a hora / a temp. do sistema / o nível da bateria.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Vel./distância do veículo à frente</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Mostra a velocidade e a distância dos objetos detectados à frente.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Trajetória arco-íris</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>para todos os fãs da Tesla.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - Geral</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Controle</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Interface</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Veículos</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Mapas</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Pareie seu dispositivo com o nuvro connect (%1) e resgate sua oferta nuvro kelvo.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Parear dispositivo</translation>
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
        <translation>CONEXÃO</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>VEÍCULO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>SEM</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>BUSCANDO</translation>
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
        <translation>As atualizações só são baixadas com o carro desligado.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versão atual</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar atualização</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DESINSTALAR</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>Tem certeza de que deseja desinstalar?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>Chaves SSH</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Atenção: isto dá acesso SSH a todas as chaves públicas das suas configurações do GitHub. Nunca digite um nome de usuário do GitHub que não seja o seu. Um funcionário da nuvro NUNCA vai pedir que você adicione o nome de usuário do GitHub dele.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>ADICIONAR</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>Digite seu usuário do GitHub</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CARREGANDO</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>REMOVER</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>Não foi possível salvar as chaves de "%1"</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>Não foi possível acessar o GitHub para obter as chaves de "%1"</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>O usuário "%1" não existe no GitHub</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>O usuário "%1" não tem chaves no GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>A solicitação expirou</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>Ativar SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>Role para aceitar</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termos e Condições</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Configurações de Wi-Fi</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>Configurações de ancoragem</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Indisponível neste computador</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>Ativar lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Use o sistema lanvik como piloto automático adaptativo e assistente de permanência em faixa. Sua atenção é necessária o tempo todo para usar esta função. A alteração desta configuração vale quando o carro for desligado.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modo experimental</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Controle longitudinal lanvik experimental</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>ATENÇÃO: o controle longitudinal do lanvik é experimental neste carro e desativa a frenagem automática de emergência (AEB).</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>Neste carro, o lanvik usa por padrão o ACC original do carro em vez do controle longitudinal do lanvik. Ative para mudar para o controle longitudinal do lanvik. Recomenda-se ativar o modo experimental ao usar o controle longitudinal experimental do lanvik.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Ativar alertas de saída de faixa</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>Receba alertas para voltar à faixa quando o veículo passar sobre uma linha de faixa detectada sem a seta ligada acima de 50 km/h (31 mph).</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Ativar volante à direita</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>Permite que o lanvik siga as regras da mão inglesa e monitore o motorista no banco direito.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Usar sistema métrico</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Mostrar a velocidade em km/h em vez de mph.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Gravar e enviar câmera do motorista</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Envie dados da câmera do motorista e ajude a melhorar o algoritmo de monitoramento do motorista.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Desativar ao acelerar</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Quando ativado, pisar no acelerador desativa o lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>Por padrão, o lanvik dirige no &lt;b&gt;modo tranquilo&lt;/b&gt;. O modo experimental ativa &lt;b&gt;funções em fase alfa&lt;/b&gt; que não estão prontas para o modo tranquilo. As funções experimentais estão listadas abaixo:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Controle longitudinal End-to-End 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Deixe o modelo de condução controlar o acelerador e os freios. O lanvik vai dirigir como acha que uma pessoa dirigiria, inclusive parando em semáforos vermelhos e placas de pare. Como o modelo de condução decide a velocidade, a velocidade definida serve apenas como limite máximo. É uma função em fase alfa; espere erros.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Nova visualização de condução</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>Em baixa velocidade, a visualização de condução passa para a câmera grande-angular voltada para a via, para mostrar melhor algumas curvas. O logo do modo experimental também aparece no canto superior direito.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>O modo experimental está indisponível neste carro porque o controle longitudinal é feito pelo ACC original.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Ative o controle longitudinal experimental para permitir o modo experimental.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>Uma versão experimental do controle longitudinal do lanvik pode ser testada, junto com o modo experimental, em branches que não são de lançamento.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>O controle longitudinal do lanvik pode chegar em uma atualização futura.</translation>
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
        <translation>A conexão a redes está desativada neste computador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Indisponível neste computador</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Nenhuma rede Wi-Fi encontrada</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Entrar em uma rede muda a conexão deste computador, por isso está desativado. Inicie a interface com LANVIK_WIFI_JOIN=1 para permitir.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>para "%1"</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Este computador não permite conectar a "%1".</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>Não foi possível conectar a "%1": senha incorreta.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>O NetworkManager não respondeu. Tente novamente.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>Não foi possível conectar a "%1".</translation>
    </message>
</context>
</TS>