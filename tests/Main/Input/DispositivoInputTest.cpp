#include "Main/GestorRatonPrueba.h"

#include "Main/Input/DispositivoInputConsola.h"
#include "Main/Input/DispositivoInputJoystick.h"

namespace {

// Notes the device keys the device reports.
class ReceptorTeclas : public GestorRaton {
public:
    std::vector<std::string> notas;
    void PulsaTeclaDispositivo(int32_t c) override { notas.push_back("+" + std::to_string(c)); }
    void SueltaTeclaDispositivo(int32_t c) override { notas.push_back("-" + std::to_string(c)); }
};

class DispositivoInputTest : public EntradaPrueba {
protected:
    void Conecta(uint16_t vendedor, uint16_t producto)
    {
        plataforma::InfoJoystick info;
        info.nombre = "prueba";
        info.vendedor = vendedor;
        info.producto = producto;
        plataforma::headless::ConectaJoystick(info);
        joystick.Inicializa();
    }
    void TearDown() override
    {
        plataforma::headless::DesconectaJoystick();
        EntradaPrueba::TearDown();
    }
    ReceptorTeclas receptor;
};

TEST_F(DispositivoInputTest, NoJoystickIsTheUsualCase)
{
    EXPECT_EQ(joystick.GetTipo(), Joystick::SIN_JOYSTICK);
    DispositivoInputJoystick dispositivo(&joystick, &receptor);
    EXPECT_EQ(dispositivo.Inicializa(), 0);
    dispositivo.Actualiza();
    dispositivo.Actualiza();
    EXPECT_TRUE(receptor.notas.empty());
    EXPECT_EQ(dispositivo.GetEstado(), nullptr);
    const auto trazas = joystick.GetTrazas();
    ASSERT_EQ(trazas.size(), 1u);
    EXPECT_EQ(trazas[0].texto, "Trazas Joystick activadas. Joystick: \t099NINGUNO");
}

TEST_F(DispositivoInputTest, KnownPadsAreFoundByTheirIdentity)
{
    EXPECT_EQ(Joystick::BuscaTipo(0x045E, 0x0028), 1);
    EXPECT_EQ(Joystick::BuscaTipo(0x22BA, 0x0002), 3);
    EXPECT_EQ(Joystick::BuscaTipo(0x22BA, 0x0003), 4);
    Conecta(0x047D, 0x4006);
    EXPECT_EQ(joystick.GetTipo(), 2);
}

TEST_F(DispositivoInputTest, HatsAxesAndButtonsBecomeDeviceKeys)
{
    struct Caso {
        const char* nombre;
        int32_t ejeX;
        uint32_t pov;
        int32_t pulsadas[3];
    };
    // Range 0..65535 makes the scaled value equal to the raw one.
    const Caso casos[] = {
        {"hat diagonal up-right", 0x8000, 4500, {0x10020, 0x10022, 0}},
        {"hat at an angle off the table", 0x8000, 4000, {0, 0, 0}},
        {"hat left", 0x8000, 27000, {0x10023, 0, 0}},
        {"axis at 0x3FFE is low", 0x3FFE, 0xFFFFFFFFu, {0x10030, 0, 0}},
        {"axis at 0x3FFF has no direction", 0x3FFF, 0xFFFFFFFFu, {0, 0, 0}},
        {"axis at 0xBFFF has no direction", 0xBFFF, 0xFFFFFFFFu, {0, 0, 0}},
        {"axis at 0xC000 is high", 0xC000, 0xFFFFFFFFu, {0x10031, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoJoystickCrudo crudo;
        for (int32_t& e : crudo.ejes) e = 0x8000;
        crudo.deslizadores[0] = crudo.deslizadores[1] = 0x8000;
        crudo.ejes[0] = c.ejeX;
        crudo.puntosVista[0] = c.pov;
        crudo.botones[31] = 0x80;
        EstadoDispositivo estado;
        DispositivoInputJoystick::ConvierteEstado(crudo, 0, 65535, estado);
        for (int32_t codigo = 0x10020; codigo <= 0x1003B; ++codigo) {
            const bool esperada = codigo == c.pulsadas[0] || codigo == c.pulsadas[1];
            EXPECT_EQ(DispositivoInputJoystick::IsCodigoPulsado(estado, codigo), esperada) << std::hex << codigo;
        }
        EXPECT_TRUE(DispositivoInputJoystick::IsCodigoPulsado(estado, 0x1001F));
        EXPECT_FALSE(DispositivoInputJoystick::IsCodigoPulsado(estado, 0x1003C));
    }
}

TEST_F(DispositivoInputTest, EmptyRangeFallsBackAndNeverDividesByZero)
{
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", "[ .RANGOS_JOYSTICK ( 5 5 5 ) .MAPEADO_JVKEYS ( ) ]");
    DispositivoInputJoystick dispositivo(&joystick, &receptor);
    dispositivo.Inicializa();
    EXPECT_EQ(dispositivo.GetMinimo(), DispositivoInputJoystick::MINIMO_DEFECTO);
    EXPECT_EQ(dispositivo.GetMaximo(), DispositivoInputJoystick::MAXIMO_DEFECTO);
    EstadoJoystickCrudo crudo;
    crudo.ejes[0] = 7;
    EstadoDispositivo estado;
    DispositivoInputJoystick::ConvierteEstado(crudo, 5, 5, estado);  // still safe when asked directly
    EXPECT_EQ(estado.ejes[0], 0);
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB", "[ .RANGOS_JOYSTICK ( -100 0 100 ) ]");
    dispositivo.Inicializa();
    EXPECT_EQ(dispositivo.GetMinimo(), -100);
    DispositivoInputJoystick::ConvierteEstado(crudo, -1000, 1000, estado);
    crudo.ejes[0] = 5000;  // beyond the range: clamped
    DispositivoInputJoystick::ConvierteEstado(crudo, -100, 100, estado);
    EXPECT_EQ(estado.ejes[0], 65535);
}

TEST_F(DispositivoInputTest, PressesAndReleasesAndAnUnpluggedPadReleasesItsKeys)
{
    Conecta(0x1234, 0x5678);
    DispositivoInputJoystick dispositivo(&joystick, &receptor);
    dispositivo.Inicializa();
    plataforma::EstadoJoystick estado;
    plataforma::headless::PonEstadoJoystick(estado);
    dispositivo.Actualiza();  // the first reading reports nothing
    estado.botones[3] = 0x80;
    estado.puntosVista[1] = 18000;
    estado.ejes[1] = 32767;
    plataforma::headless::PonEstadoJoystick(estado);
    dispositivo.Actualiza();
    EXPECT_EQ(receptor.notas,
              (std::vector<std::string>{"+65539", "+" + std::to_string(0x10025), "+" + std::to_string(0x10033)}));
    EXPECT_TRUE(dispositivo.IsTeclaPulsada(0x10003));
    receptor.notas.clear();
    plataforma::headless::DesconectaJoystick();
    dispositivo.Actualiza();
    EXPECT_EQ(receptor.notas,
              (std::vector<std::string>{"-65539", "-" + std::to_string(0x10025), "-" + std::to_string(0x10033)}));
    EXPECT_FALSE(dispositivo.IsTeclaPulsada(0x10003));
    receptor.notas.clear();
    dispositivo.Actualiza();
    EXPECT_TRUE(receptor.notas.empty());
}

TEST_F(DispositivoInputTest, ConsolePadsMapTheirButtonsAndHat)
{
    EstadoJoystickCrudo crudo;
    EstadoJoystick e;
    int32_t x = 0, y = 0;
    crudo.botones[0] = 1;
    crudo.puntosVista[0] = 4000;  // sector 0 for the Microsoft pad: up only
    DispositivoInputConsola::MapeaPad(1, crudo, e, x, y);
    EXPECT_EQ(e.teclas[0], 1);
    EXPECT_EQ(y, -64);
    EXPECT_EQ(x, 0);
    crudo.puntosVista[0] = 4500;
    crudo.botones[6] = 1;  // doubles
    DispositivoInputConsola::MapeaPad(1, crudo, e, x, y);
    EXPECT_EQ(x, 128);
    EXPECT_EQ(y, -128);
    crudo.botones[7] = 1;  // modifier: the hat becomes keys 4..7 and the pair rests
    DispositivoInputConsola::MapeaPad(1, crudo, e, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(e.teclas[4], 1);
    EXPECT_EQ(e.teclas[7], 1);
    EXPECT_EQ(e.teclas[5], 0);
    crudo.puntosVista[0] = 0xFFFFFFFFu;
    DispositivoInputConsola::MapeaPad(3, crudo, e, x, y);  // ELECOM: b1 is key 3, hat by exact value
    EXPECT_EQ(e.teclas[3], 0);
    EXPECT_EQ(e.teclas[1], 1);
    DispositivoInputConsola::MapeaPad(4, crudo, e, x, y);  // any other joystick rests
    EXPECT_EQ(e.teclas[1], 0);
}

TEST_F(DispositivoInputTest, CalibrationReachesOneTwentyEightOnlyAtTheTop)
{
    EXPECT_EQ(DispositivoInputConsola::CalibraEje(3200, 32511, 55000, 56000), 128);
    EXPECT_EQ(DispositivoInputConsola::CalibraEje(3200, 32511, 55000, 0), -127);
    EXPECT_EQ(DispositivoInputConsola::CalibraEje(3200, 32511, 55000, 32511), 0);
    EXPECT_EQ(DispositivoInputConsola::CalibraEje(3200, 32511, 55000, 65535), 128);
    EXPECT_EQ(DispositivoInputConsola::CalibraEje(5, 5, 5, 9), 0);  // empty halves never divide
}

TEST_F(DispositivoInputTest, ConsoleDeviceReportsItsKeysAndReleasesThemWhenThePadIsLost)
{
    Conecta(0x0433, 0x1102);  // CH Products: b2 is key 0
    DispositivoInputConsola dispositivo(&joystick, &receptor);
    dispositivo.Inicializa();
    plataforma::EstadoJoystick estado;
    plataforma::headless::PonEstadoJoystick(estado);
    dispositivo.Actualiza();
    estado.botones[2] = 0x80;
    estado.ejes[0] = -32768;  // X at 0: left, moving the analog pair
    plataforma::headless::PonEstadoJoystick(estado);
    dispositivo.Actualiza();
    EXPECT_EQ(receptor.notas, std::vector<std::string>{"+0"});
    ASSERT_NE(dispositivo.GetEstado(), nullptr);
    EXPECT_EQ(dispositivo.GetEstado()->analogicoX, -64);
    plataforma::headless::DesconectaJoystick();
    dispositivo.Actualiza();
    EXPECT_EQ(receptor.notas, (std::vector<std::string>{"+0", "-0"}));
    EXPECT_EQ(dispositivo.GetEstado()->analogicoX, 0);
}

// A console pad recorded frame by frame and played back: the recording holds its states, never its
// key events, and the player makes the same device keys again one frame later while the hardware
// is not read; a hand-written state out of range is brought into it.
class GrabacionPadTest : public DispositivoInputTest {
protected:
    void SetUp() override
    {
        DispositivoInputTest::SetUp();
        Conecta(0x22BA, 0x0002);  // ELECOM: b3 is key 0, the hat gives keys 4 to 7, calibrated stick
        dispositivo.Inicializa();
        ServiciosGlobales::Publica<DispositivoInput>(&dispositivo);
        reposo.ejes[0] = 16512;  // the calibration centres of this pad
        reposo.ejes[1] = 17232;
    }
    void TearDown() override
    {
        ServiciosGlobales::Publica<DispositivoInput>(nullptr);
        DispositivoInputTest::TearDown();
    }
    // One frame of the main loop: the device, the pointer, the input manager.
    EstadoJoystick Paso(const plataforma::EstadoJoystick& hardware)
    {
        plataforma::headless::PonEstadoJoystick(hardware);
        ++app.frame;
        dispositivo.Actualiza();
        puntero.Actualiza();
        raton.Actualiza();
        return *dispositivo.GetEstado();
    }
    DispositivoInputConsola dispositivo{&joystick, &raton};
    plataforma::EstadoJoystick reposo;
};

bool operator==(const EstadoJoystick& a, const EstadoJoystick& b)
{
    return std::equal(a.teclas, a.teclas + EstadoJoystick::NUM_TECLAS, b.teclas) && a.analogicoX == b.analogicoX &&
           a.analogicoY == b.analogicoY;
}

TEST_F(GrabacionPadTest, StatesAreRecordedAndTheirKeysPlayedBackAFrameLater)
{
    ASSERT_EQ(raton.IniciaGrabacion("M", "M.MIS", Ruta("OUTPUT/PAD.ROL").c_str(), 0, 0, false), 0);
    app.eventos.clear();
    std::vector<EstadoJoystick> grabados;
    plataforma::EstadoJoystick pad = reposo;
    for (int32_t f = 1; f <= 12; ++f) {
        if (f == 3) pad.botones[3] = 0x80;  // key 0 down
        if (f == 4) pad.ejes[0] = 32767;  // the stick right: x 128
        if (f == 6) {
            pad.botones[3] = 0;  // key 0 up, the hat right: key 7 down
            pad.puntosVista[0] = 9000;
        }
        if (f == 8) {
            pad = reposo;
            pad.ejes[1] = 0;  // the stick up, and key 7 up
        }
        if (f == 10) pad = reposo;
        grabados.push_back(Paso(pad));
    }
    raton.TerminaGrabacion();
    const std::vector<EventoAnotado> vivos = app.eventos;
    ASSERT_EQ(vivos.size(), 4u);
    EXPECT_EQ(vivos[0].evento.tipo, EVT_DISPOSITIVO_PULSADA);
    EXPECT_EQ(vivos[0].evento.param1, 0);
    EXPECT_EQ(vivos[3].evento.tipo, EVT_DISPOSITIVO_SOLTADA);
    EXPECT_EQ(vivos[3].evento.param1, 7);
    const std::string texto = Lee("OUTPUT/PAD.ROL");
    EXPECT_NE(texto.find("PADS 1 0 0\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("PADS 1 128 0\r\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("PADS 128 128 0\r\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("1025"), std::string::npos) << texto;

    app.eventos.clear();
    ASSERT_EQ(raton.IniciaReproduccion("PAD.ROL", "", false, false), 0);
    plataforma::EstadoJoystick otro = reposo;
    otro.botones[0] = otro.botones[1] = 0x80;  // a pad handled during the playback is not read
    std::vector<EstadoJoystick> reproducidos;
    for (int i = 0; i < 40 && raton.GetModo() == GestorRaton::MODO_REPRODUCCION; ++i)
        reproducidos.push_back(Paso(otro));
    std::vector<EventoAnotado> esperados = vivos;
    for (EventoAnotado& e : esperados) e.frame += 13;
    EXPECT_EQ(app.eventos, esperados);
    ASSERT_GT(reproducidos.size(), grabados.size());
    for (size_t f = 0; f + 1 < grabados.size(); ++f) EXPECT_TRUE(reproducidos[f + 1] == grabados[f]) << "frame " << f;
    // Live again, the hardware's pad is read: its keys are reported against the played one.
    app.eventos.clear();
    Paso(otro);
    EXPECT_EQ(app.eventos.size(), 2u);
}

TEST_F(GrabacionPadTest, AHandWrittenStateIsBroughtIntoRangeAndDroppedWithoutAConsolePad)
{
    Escribe("OUTPUT/A_MANO.ROL", "M\r\nM.MIS\r\n640 480\r\n0 0 0 0 0\r\n0 0\r\nPADS 4095 300 -400\r\nWAIT 3 0\r\n");
    ASSERT_EQ(raton.IniciaReproduccion("A_MANO.ROL", "", false, false), 0);
    Paso(reposo);
    const EstadoJoystick* e = dispositivo.GetEstado();
    EXPECT_EQ(DispositivoInputConsola::BitsTeclas(*e), 0x7FFu);
    EXPECT_EQ(e->analogicoX, 128);
    EXPECT_EQ(e->analogicoY, -127);
    EXPECT_EQ(app.eventos.size(), 11u);
    raton.TerminaReproduccion();

    ServiciosGlobales::Publica<DispositivoInput>(nullptr);
    app.eventos.clear();
    ASSERT_EQ(raton.IniciaReproduccion("A_MANO.ROL", "", false, false), 0);
    Paso(reposo);
    EXPECT_TRUE(app.eventos.empty());
}

}  // namespace
