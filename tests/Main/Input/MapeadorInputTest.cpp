#include "Main/GestorRatonPrueba.h"

#include "Main/Input/DispositivoInput.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Input/TablaComandosJuego.h"
#include "Main/Input/TeclasCamaraVisores.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

constexpr int32_t kShift = 0x10, kControl = 0x11, kAlt = 0x12;

std::string Mapeado(const std::string& enlaces)
{
    return "[\n  .RANGOS_JOYSTICK ( -32768 0 32767 )\n  .MAPEADO_JVKEYS \n  (\n" + enlaces + "\n  )\n]";
}

// A device whose keys are held by hand.
class DispositivoFalso : public DispositivoInput {
public:
    DispositivoFalso() : DispositivoInput(nullptr, nullptr) {}
    int32_t Inicializa() override { return 0; }
    bool IsTeclaPulsada(int32_t codigo) const override { return codigo == pulsada; }
    void Actualiza() override {}
    int32_t pulsada = 0;
};

class MapeadorInputTest : public EntradaPrueba {
protected:
    void Carga(const std::string& enlaces, const char* donde = "DATA/INTERFAZ/MAPEADOINPUT.MSB")
    {
        Escribe(donde, Mapeado(enlaces));
        ASSERT_EQ(mapeador.Inicializa(), 0);
    }
    void Sostiene(std::initializer_list<int32_t> teclas, uint32_t botones = 0)
    {
        ConjuntoTeclas t;
        t.Crea();
        for (int32_t tecla : teclas) t.SetTecla(tecla, 1);
        ConjuntoTeclas b;
        b.Crea();
        b.SetBits(botones);
        mapeador.SetTeclas(t);
        mapeador.SetBotones(b);
    }
    // The commands an event fires, in the order found.
    std::vector<int32_t> Comandos(const EventoInput& evento)
    {
        EventoInput salida;
        std::vector<int32_t> comandos;
        if (!mapeador.TraduceEvento(evento, salida)) return comandos;
        EXPECT_EQ(salida.tipo, EVT_COMANDO);
        const auto* lista = mapeador.GetListaComandos(salida.param1);
        EXPECT_NE(lista, nullptr);
        if (lista == nullptr) return comandos;
        for (int32_t i = 1; i <= (*lista)[0]; ++i) comandos.push_back((*lista)[static_cast<size_t>(i)]);
        return comandos;
    }
    static EventoInput Tecla(int32_t codigo, int32_t repeticion = 0)
    {
        EventoInput e;
        e.tipo = EVT_TECLA_PULSADA;
        e.param1 = codigo;
        e.param2 = repeticion;
        return e;
    }
    static EventoInput Raton(int32_t tipo, int32_t rueda = 0)
    {
        EventoInput e;
        e.tipo = tipo;
        e.param3 = rueda;
        return e;
    }
    static int32_t C(const char* nombre) { return BuscaIndiceNombre(nombre); }

    MapeadorInput mapeador;
};

TEST_F(MapeadorInputTest, CommandTableHasItsNamesAndDirectFlags)
{
    EXPECT_EQ(BuscaIndiceNombre("scrollyzoom_rapido"), 0);
    EXPECT_EQ(BuscaIndiceNombre("SELECCIONAR_ALIADO_1"), 152);
    EXPECT_EQ(BuscaIndiceNombre("SELECCIONAR_GRUPO_9"), 189);
    EXPECT_EQ(BuscaIndiceNombre("FORMATO_ESCRITORIO_6"), 204);
    EXPECT_EQ(BuscaIndiceNombre("TECLEAR_CHAT"), 206);
    EXPECT_EQ(BuscaIndiceNombre("TECLEAR"), COMANDO_NINGUNO);
    int32_t directos = 0;
    for (const ComandoJuego& c : TablaComandosJuego) directos += c.directo;
    EXPECT_EQ(directos, 13 + 14 + 2 + 9);
    EXPECT_EQ(TablaComandosJuego[13].directo, 0);
    EXPECT_EQ(TablaComandosJuego[149].directo, 1);
}

TEST_F(MapeadorInputTest, KeyNamesCarryTheirDevicePrefix)
{
    EXPECT_EQ(mapeador.BuscaTecla("KEY_TAB"), 0);
    EXPECT_EQ(mapeador.BuscaTecla("key_control"), 19);
    EXPECT_EQ(mapeador.BuscaTecla("MOU_BLEFT"), 71);
    EXPECT_EQ(mapeador.BuscaTecla("JOY_BOTON_0"), 79);
    EXPECT_EQ(mapeador.BuscaTecla("JOY_POV_0_DOWN"), 112);
    EXPECT_EQ(mapeador.BuscaTecla("JOY_SLIDER_1_DOWN"), 138);
    EXPECT_EQ(mapeador.BuscaTecla("KEY_BLEFT"), -1);  // a mouse key under the keyboard's prefix
    EXPECT_EQ(mapeador.BuscaTecla("BLEFT"), -1);
    EXPECT_EQ(mapeador.BuscaTecla("KEY_"), -1);
    EXPECT_EQ(mapeador.GetTecla(112).codigo, 0x10021);
}

TEST_F(MapeadorInputTest, LongerCombinationExcludesItsExtraKeys)
{
    Carga("    ( BOTON_MANO ( KEY_CONTROL KEY_X ) )\n"
          "    ( BOTON_PALA ( KEY_CONTROL KEY_SHIFT KEY_X ) )\n"
          "    ( BOTON_RIFLE ( KEY_X ) )\n");
    Sostiene({kControl, kShift});
    EXPECT_EQ(Comandos(Tecla('X')), std::vector<int32_t>{C("BOTON_PALA")});
    Sostiene({kControl});
    EXPECT_EQ(Comandos(Tecla('X')), std::vector<int32_t>{C("BOTON_MANO")});
    Sostiene({});
    EXPECT_EQ(Comandos(Tecla('X')), std::vector<int32_t>{C("BOTON_RIFLE")});
    EXPECT_EQ(mapeador.GetComando(C("BOTON_MANO")).combinaciones[0].excluidas,
              std::vector<int32_t>{mapeador.BuscaTecla("KEY_SHIFT")});
    // X excludes both, and only once each.
    EXPECT_EQ(mapeador.GetComando(C("BOTON_RIFLE")).combinaciones[0].excluidas.size(), 2u);
}

TEST_F(MapeadorInputTest, TheViewerCameraCommandsAreTheMappersAndCanBeRebound)
{
    // The manager's command numbers name the mapper's commands.
    const std::pair<int32_t, const char*> nombres[] = {
        {CMD_SCROLLYZOOM_RAPIDO, "SCROLLYZOOM_RAPIDO"},
        {CMD_SCROLLYZOOM_LENTO, "SCROLLYZOOM_LENTO"},
        {CMD_ZOOM_IN, "ZOOM_IN"},
        {CMD_ZOOM_OUT, "ZOOM_OUT"},
        {CMD_ZOOM_NORMAL, "ZOOM_NORMAL"},
        {CMD_SCROLL_UP, "SCROLL_UP"},
        {CMD_SCROLL_DOWN, "SCROLL_DOWN"},
        {CMD_SCROLL_LEFT, "SCROLL_LEFT"},
        {CMD_SCROLL_RIGHT, "SCROLL_RIGHT"},
        {CMD_CAMARA_LEFT, "CAMARA_LEFT"},
        {CMD_CAMARA_RIGHT, "CAMARA_RIGHT"},
        {CMD_CAMARA_UP, "CAMARA_UP"},
        {CMD_CAMARA_DOWN, "CAMARA_DOWN"},
    };
    for (const auto& [comando, nombre] : nombres) {
        EXPECT_EQ(C(nombre), comando) << nombre;
        EXPECT_EQ(TablaComandosJuego[comando].directo, 1) << nombre;
    }
    // Scrolling left bound to the down arrow: the manager sees it there.
    Carga("    ( SCROLL_LEFT ( KEY_DOWN ) )\n");
    DispositivoFalso dispositivo;
    ServiciosGlobales::Publica<DispositivoInput>(&dispositivo);
    TeclasCamaraVisores teclas(&mapeador);
    Sostiene({0x28});
    EXPECT_TRUE(teclas.IsComandoActivo(CMD_SCROLL_LEFT));
    EXPECT_FALSE(teclas.IsComandoActivo(CMD_SCROLL_DOWN));
    Sostiene({});
    EXPECT_FALSE(teclas.IsComandoActivo(CMD_SCROLL_LEFT));
    EXPECT_FALSE(TeclasCamaraVisores(nullptr).IsComandoActivo(CMD_SCROLL_LEFT));
    ServiciosGlobales::Publica<DispositivoInput>(nullptr);
}

TEST_F(MapeadorInputTest, HeldKeysAnswerDirectCommands)
{
    Carga("    ( SCROLL_UP ( KEY_UP ) )\n"
          "    ( SCROLL_UP ( JOY_POV_0_UP ) )\n"
          "    ( CAMARA_UP ( KEY_CONTROL KEY_UP ) )\n"
          "    ( SELECCIONAR_BICHO ( MOU_BLEFT ) )\n"
          "    ( ZOOM_IN ( KEY_A ) )\n");
    DispositivoFalso dispositivo;
    ServiciosGlobales::Publica<DispositivoInput>(&dispositivo);
    Sostiene({0x26});
    EXPECT_TRUE(mapeador.IsComandoActivo(C("SCROLL_UP")));
    EXPECT_FALSE(mapeador.IsComandoActivo(C("CAMARA_UP")));
    Sostiene({0x26, kControl});
    EXPECT_FALSE(mapeador.IsComandoActivo(C("SCROLL_UP")));  // Control belongs to the camera
    EXPECT_TRUE(mapeador.IsComandoActivo(C("CAMARA_UP")));
    Sostiene({});
    dispositivo.pulsada = 0x10020;
    EXPECT_TRUE(mapeador.IsComandoActivo(C("SCROLL_UP")));
    dispositivo.pulsada = 0;
    Sostiene({}, GestorRaton::BIT_IZQUIERDO);
    EXPECT_TRUE(mapeador.IsComandoActivo(C("SELECCIONAR_BICHO")));
    EXPECT_FALSE(mapeador.IsComandoActivo(C("ZOOM_IN")));  // letters are never held
    EXPECT_FALSE(mapeador.IsComandoActivo(999));
    ServiciosGlobales::Publica<DispositivoInput>(nullptr);
}

TEST_F(MapeadorInputTest, EventsThatNeverFire)
{
    Carga("    ( BOTON_MANO ( KEY_CONTROL ) )\n"
          "    ( ZOOM_IN ( KEY_ADD ) )\n"
          "    ( ZOOM_OUT ( KEY_ADD KEY_Z ) )\n"
          "    ( MAPA ( KEY_M ) )\n"
          "    ( OJO ( MOU_BMIDDLE ) )\n");
    EXPECT_TRUE(Comandos(Tecla(kControl)).empty());  // no-trigger keys only count as held
    EXPECT_TRUE(Comandos(Tecla(0x6B)).empty());
    EXPECT_TRUE(Comandos(Tecla('M', 1)).empty());  // auto-repeat
    EXPECT_TRUE(Comandos(Raton(EVT_CENTRAL_PULSADO)).empty());
    EventoInput suelta = Tecla('M');
    suelta.tipo = EVT_TECLA_SOLTADA;
    EXPECT_TRUE(Comandos(suelta).empty());
    Sostiene({0x6B});
    EXPECT_EQ(Comandos(Tecla('Z')), std::vector<int32_t>{C("ZOOM_OUT")});
    app.consolas = true;
    EXPECT_TRUE(Comandos(Tecla('M')).empty());
}

TEST_F(MapeadorInputTest, MouseWheelAndDeviceEventsGiveTheirKeys)
{
    Carga("    ( ZOOM_IN ( MOU_RUP ) )\n"
          "    ( ZOOM_OUT ( MOU_RDOWN ) )\n"
          "    ( BOTON_MANO ( MOU_DOBLE_BLEFT ) )\n"
          "    ( BOTON_PALA ( MOU_UBRIGHT ) )\n"
          "    ( IR_A_MENU ( JOY_BOTON_9 ) )\n"
          "    ( MAPA ( JOY_SLIDER_1_DOWN ) )\n");
    EXPECT_EQ(Comandos(Raton(EVT_RUEDA, -120)), std::vector<int32_t>{C("ZOOM_OUT")});
    EXPECT_EQ(Comandos(Raton(EVT_RUEDA, 0)), std::vector<int32_t>{C("ZOOM_OUT")});
    EXPECT_EQ(Comandos(Raton(EVT_RUEDA, 240)), std::vector<int32_t>{C("ZOOM_IN")});
    EXPECT_EQ(Comandos(Raton(EVT_IZQUIERDO_DOBLE)), std::vector<int32_t>{C("BOTON_MANO")});
    EXPECT_EQ(Comandos(Raton(EVT_DERECHO_SOLTADO)), std::vector<int32_t>{C("BOTON_PALA")});
    EventoInput dispositivo;
    dispositivo.tipo = EVT_DISPOSITIVO_PULSADA;
    dispositivo.param1 = 0x10009;
    EXPECT_EQ(Comandos(dispositivo), std::vector<int32_t>{C("IR_A_MENU")});
    dispositivo.param1 = 0x1003B;
    EXPECT_EQ(Comandos(dispositivo), std::vector<int32_t>{C("MAPA")});
    dispositivo.param1 = 0x1003C;
    EXPECT_TRUE(Comandos(dispositivo).empty());
}

TEST_F(MapeadorInputTest, CommandListsAreKeptPerEventAndReusedEachFrame)
{
    Carga("    ( MAPA ( KEY_M ) )\n"
          "    ( OJO ( KEY_M ) )\n"
          "    ( OJO ( KEY_SHIFT KEY_M ) )\n");
    EventoInput salida;
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(mapeador.TraduceEvento(Tecla('M'), salida));
    EXPECT_EQ(salida.param1, 24);
    Sostiene({kShift});
    mapeador.IniciaFotograma();
    ASSERT_TRUE(mapeador.TraduceEvento(Tecla('M'), salida));
    EXPECT_EQ(salida.param1, 0);
    // Only OJO's Shift combination fires: Shift is excluded from every combination of M alone.
    const auto* lista = mapeador.GetListaComandos(0);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ((*lista)[0], 1);
    EXPECT_EQ((*lista)[1], C("OJO"));
    EXPECT_EQ(mapeador.GetListaComandos(1), nullptr);
}

TEST_F(MapeadorInputTest, SpecialModeWithShiftAndAltFiresNothing)
{
    Carga("    ( MAPA ( KEY_M ) )\n");
    app.modoEspecial = true;
    Sostiene({kShift, kAlt});
    EXPECT_TRUE(Comandos(Tecla('M')).empty());
    app.modoEspecial = false;
    EXPECT_EQ(Comandos(Tecla('M')), std::vector<int32_t>{C("MAPA")});
}

TEST_F(MapeadorInputTest, TextOfACommandNamesItsFirstCombination)
{
    Carga("    ( MAPA ( KEY_CONTROL KEY_A ) )\n    ( MAPA ( KEY_B ) )\n");
    char texto[64];
    mapeador.GetTextoComando(C("MAPA"), texto, sizeof texto, true);
    EXPECT_STREQ(texto, "'CONTROL A'");
    mapeador.GetTextoComando(C("MAPA"), texto, 5, false);
    EXPECT_STREQ(texto, "CONT");
    mapeador.GetTextoComando(C("OJO"), texto, sizeof texto, true);
    EXPECT_STREQ(texto, "");
    mapeador.GetTextoComando(COMANDO_NINGUNO, texto, sizeof texto, true);
    EXPECT_STREQ(texto, "");
}

TEST_F(MapeadorInputTest, BadBindingsAreSkippedAndLimitsRefused)
{
    std::string enlaces = "    ( NO_EXISTE ( KEY_A ) )\n"
                          "    ( MAPA ( KEY_NADA ) )\n"
                          "    ( MAPA ( KEY_A KEY_B KEY_C KEY_D ) )\n"
                          "    ( MAPA ( ) )\n"
                          "    ( MAPA )\n"
                          "    SUELTO\n"
                          "    ( OJO ( KEY_Q ) )\n";
    // Twenty-one bindings of nine commands completed by one key: the last one does not fit a command
    // list. Twenty-one commands on another key: the last one does not fit its trigger list.
    for (int i = 1; i <= 21; ++i)
        enlaces += "    ( CREAR_GRUPO_" + std::to_string((i - 1) % 9 + 1) + " ( KEY_" + std::to_string(i <= 9 ? 0 : 0) +
                   " ) )\n";
    for (int i = 0; i < 21; ++i)
        enlaces += "    ( " + std::string(TablaComandosJuego[35 + i].nombre) + " ( KEY_W ) )\n";
    Carga(enlaces);
    EXPECT_EQ(mapeador.GetComando(C("MAPA")).combinaciones.size(), 0u);
    EXPECT_EQ(mapeador.GetComando(C("OJO")).combinaciones.size(), 1u);
    EXPECT_EQ(mapeador.GetTecla(mapeador.BuscaTecla("KEY_W")).numDisparos, 20);
    EXPECT_EQ(mapeador.GetComando(35 + 20).combinaciones.size(), 0u);
    EXPECT_EQ(mapeador.GetNumRechazadas(), 6 + 1 + 1);
}

// One key event fires at most a command list's twenty commands: a binding that would let the key
// complete a twenty-first combination is refused when the file is read, not cut off when the key
// is pressed.
TEST_F(MapeadorInputTest, AKeyCompletesNoMoreCombinationsThanAListHolds)
{
    std::string enlaces;
    for (int i = 0; i < 11; ++i)  // eleven commands, each bound twice to KEY_W: 22 combinations
        for (int vez = 0; vez < 2; ++vez)
            enlaces += "    ( " + std::string(TablaComandosJuego[35 + i].nombre) + " ( KEY_W ) )\n";
    Carga(enlaces);
    EXPECT_EQ(mapeador.GetNumRechazadas(), 2);
    size_t guardadas = 0;
    for (int i = 0; i < 11; ++i) guardadas += mapeador.GetComando(35 + i).combinaciones.size();
    EXPECT_EQ(guardadas, 20u);
    EXPECT_EQ(mapeador.GetComando(35 + 10).combinaciones.size(), 0u);  // the last two bindings
    EXPECT_EQ(Comandos(Tecla('W')).size(), 20u);
}

// A no-trigger key fires nothing from its own event, so no command list can overflow from it: each
// binding of a command to it is one more combination, however many there are.
TEST_F(MapeadorInputTest, ANoTriggerKeyKeepsEveryCombinationItCompletes)
{
    std::string enlaces;
    for (int i = 0; i < 3000; ++i) enlaces += "    ( MAPA ( KEY_CONTROL ) )\n";
    Carga(enlaces);
    EXPECT_EQ(mapeador.GetNumRechazadas(), 0);
    EXPECT_EQ(mapeador.GetComando(C("MAPA")).combinaciones.size(), 3000u);
    EXPECT_EQ(mapeador.GetTecla(mapeador.BuscaTecla("KEY_CONTROL")).numDisparos, 1);
    EXPECT_TRUE(Comandos(Tecla(kControl)).empty());
}

TEST_F(MapeadorInputTest, PlayerFileFirstThenDefaultAndDamagedFilesRefused)
{
    EXPECT_EQ(mapeador.Inicializa(), MapeadorInput::ERROR_SIN_FICHERO);
    EXPECT_FALSE(mapeador.IsInicializado());
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", Mapeado("    ( MAPA ( KEY_M ) )\n"));
    Escribe("OUTPUT/MAPEADOINPUT.MSB", Mapeado("    ( OJO ( KEY_M ) )\n"));
    ASSERT_EQ(mapeador.Inicializa(), 0);
    EXPECT_EQ(Comandos(Tecla('M')), std::vector<int32_t>{C("OJO")});
    // A truncated or garbled player file falls back on the default one.
    for (const std::string& danado : {Mapeado("    ( OJO ( KEY_M ) )\n").substr(0, 40), std::string("\x01\xff[[[("),
                                      std::string("BSMB\x05"), std::string("[ .OTRA 1 ]")}) {
        Escribe("OUTPUT/MAPEADOINPUT.MSB", danado);
        ASSERT_EQ(mapeador.Inicializa(), 0);
        EXPECT_EQ(Comandos(Tecla('M')), std::vector<int32_t>{C("MAPA")});
    }
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", "[ .MAPEADO_JVKEYS ( ( MAPA ( KEY_M ) ");
    EXPECT_NE(mapeador.Inicializa(), 0);
    EXPECT_EQ(gestorDatos.GetNumFicheros(), 0u);  // every loaded file was given back
}

TEST_F(MapeadorInputTest, DemoMappingBindsEveryCommand)
{
    std::filesystem::copy_file(std::filesystem::path(BRDL_DIR_DEMO) / "DATA" / "INTERFAZ" / "MAPEADOINPUT.MSB",
                               carpeta / "DATA" / "INTERFAZ" / "MAPEADOINPUT.MSB",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(mapeador.Inicializa(), 0);
    EXPECT_EQ(mapeador.GetNumRechazadas(), 0);
    for (int32_t c = 0; c < NUM_COMANDOS_JUEGO; ++c)
        EXPECT_FALSE(mapeador.GetComando(c).combinaciones.empty()) << TablaComandosJuego[c].nombre;
    // Direct commands must be bound to keys that can be held.
    for (int32_t c = 0; c < NUM_COMANDOS_JUEGO; ++c) {
        if (TablaComandosJuego[c].directo == 0) continue;
        bool sostenible = false;
        for (const CombinacionTeclas& comb : mapeador.GetComando(c).combinaciones) {
            bool todas = true;
            for (int32_t k = 0; k < comb.numTeclas; ++k) todas &= mapeador.GetTecla(comb.teclas[k]).soloEvento == 0;
            sostenible |= todas;
        }
        EXPECT_TRUE(sostenible) << TablaComandosJuego[c].nombre;
    }
    Sostiene({kControl});
    EXPECT_EQ(Comandos(Tecla('3')), std::vector<int32_t>{C("CREAR_GRUPO_3")});
}

}  // namespace

namespace {

TEST_F(MapeadorInputTest, LasTeclasDeGiroInclinacionYZoomSeReasignan)
{
    Carga("    ( CAMARA_LEFT ( KEY_HOME ) )\n"
          "    ( CAMARA_RIGHT ( KEY_END ) )\n"
          "    ( CAMARA_UP ( KEY_ADD ) )\n"
          "    ( CAMARA_DOWN ( KEY_SUB ) )\n"
          "    ( ZOOM_IN ( KEY_UP ) )\n"
          "    ( ZOOM_OUT ( KEY_DOWN ) )\n"
          "    ( ZOOM_NORMAL ( KEY_LEFT ) )\n"
          "    ( SCROLLYZOOM_RAPIDO ( KEY_RIGHT ) )\n");
    DispositivoFalso dispositivo;
    ServiciosGlobales::Publica<DispositivoInput>(&dispositivo);
    TeclasCamaraVisores teclas(&mapeador);
    struct Caso {
        int32_t tecla;
        int32_t comando;
    };
    const Caso casos[] = {
        {0x24, CMD_CAMARA_LEFT}, {0x23, CMD_CAMARA_RIGHT}, {107, CMD_CAMARA_UP},    {109, CMD_CAMARA_DOWN},
        {0x26, CMD_ZOOM_IN},     {0x28, CMD_ZOOM_OUT},     {0x25, CMD_ZOOM_NORMAL},
    };
    for (const Caso& c : casos) {
        Sostiene({c.tecla});
        for (int32_t comando = CMD_SCROLLYZOOM_RAPIDO; comando <= CMD_CAMARA_DOWN; ++comando)
            EXPECT_EQ(teclas.IsComandoActivo(comando), comando == c.comando) << c.tecla << " " << comando;
    }
    // The rate key rebound too: the manager reads the fast rates through the same face.
    Sostiene({0x27});
    const RitmoCamara ritmo = GestorVisores::GetRitmoCamara(teclas);
    EXPECT_EQ(ritmo.paso, 1 << 27);
    EXPECT_EQ(ritmo.tipoZoom, 2);
    Sostiene({});
    ServiciosGlobales::Publica<DispositivoInput>(nullptr);
}

}  // namespace
