// The characters' spoken replies over the program's sound stack: reading "ESA.MSB" through the
// identity table (a refused name, or an empty one, kept as an entry that fails as a missing file
// does), the rotation of the variants, a second click
// while a reply plays, another character, the fallbacks of mode and kind, the recorded-input and
// file-screen silences, and the numbered phrases.
#include <gtest/gtest.h>

#include "AudioMisionPrueba.h"
#include "Juego/Sonido/RespuestasVoz.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

using namespace prueba_audio;

namespace {

const char* const kEsa = R"([
  .COMANDO [
    .SELECCION [ .NORMAL [ .SIMPLE ( ( SEL1.WAV SEL2.WAV SEL3.WAV ) ) ] ]
    .MOVIMIENTO [ .NORMAL [ .SIMPLE ( ( MOV1.WAV ) ( ALT1.WAV ) ) .MULTIPLE ( ( GRUPO1.WAV ) ) ]
                  .PRECAVIDO [ .SIMPLE ( ( CAUTO1.WAV ) ) ] ]
    .NEGACION [ .NORMAL [ .SIMPLE ( ( "..\FUERA.WAV" \RAIZ.WAV C:UNIDAD.WAV NO1.WAV ) ) ] ]
  ]
  .CHUSMA [ .SELECCION [ .NORMAL [ .SIMPLE ( ( CHU1.WAV ) ) ] ] ]
  .LAMA [ .HERIDO [ .NORMAL [ .SIMPLE ( ( "..\..\ETC.WAV" ) ) ] ] ]
])";

// A name that makes a path of 255 characters under "ESA\", and one that makes 256.
const std::string kNombre251 = std::string(247, 'N') + ".WAV", kNombre252 = std::string(248, 'N') + ".WAV";

class RespuestasVozTest : public AudioMision {
protected:
    void SetUp() override
    {
        AudioMision::SetUp();
        Monta({{"TO01", 20}, {"TO02", 20}, {"TO03", 20}}, {{"ESA/SEL1.WAV", 100},
                                                           {"ESA/SEL2.WAV", 100},
                                                           {"ESA/SEL3.WAV", 100},
                                                           {"ESA/MOV1.WAV", 100},
                                                           {"ESA/ALT1.WAV", 100},
                                                           {"ESA/GRUPO1.WAV", 100},
                                                           {"ESA/CAUTO1.WAV", 100},
                                                           {"ESA/NO1.WAV", 100},
                                                           {"ESA/CHU1.WAV", 100}});
        // The identity table: the crowd's voice seven times in a row, as the game lists it.
        servicios.identidades = {{"COMANDO", 0}, {"FRANCOTIRADOR", 1}};
        for (int i = 0; i < 7; ++i) servicios.identidades.push_back({"CHUSMA", 8});
        servicios.identidades.push_back({"LAMA", 11});
        servicios.Busca(comando).voz = 0;
        servicios.Busca(otro).voz = 0;
        servicios.Busca(chusma).voz = 8;
        servicios.Busca(mudo).voz = 1;
        ASSERT_EQ(fichero.LeeTexto(kEsa, nullptr), 0);
        voz.CargaDeRaiz(fichero.GetRaiz());
    }
    std::string Suena() const { return Fichero(voz.GetRespuestaActual()); }
    void Termina()
    {
        for (int i = 0; i < 20 && voz.IsHablando(); ++i) Pasa(100);
    }

    char a = 0, b = 0, c = 0, d = 0;
    const Bicho* comando = reinterpret_cast<const Bicho*>(&a);
    const Bicho* otro = reinterpret_cast<const Bicho*>(&b);
    const Bicho* chusma = reinterpret_cast<const Bicho*>(&c);
    const Bicho* mudo = reinterpret_cast<const Bicho*>(&d);
    FicheroDatosTexto fichero;
    RespuestasVoz voz;
};

constexpr int32_t SELECCION = 0, MOVIMIENTO = 1, NEGACION = 3, ESFUERZO = 8;

}  // namespace

TEST_F(RespuestasVozTest, LeeLasVocesBajoESA)
{
    EXPECT_TRUE(voz.TieneRespuestas(0));
    EXPECT_TRUE(voz.TieneRespuestas(8));
    EXPECT_FALSE(voz.TieneRespuestas(1));
    // A name that leaves the folder keeps its entry, which fails as a missing file: a voice whose
    // every name is refused still has replies, none of which plays.
    EXPECT_TRUE(voz.TieneRespuestas(11));
    EXPECT_EQ(voz.GetEntrada(11, 5, 0, 0).listas[0].rutas, std::vector<std::string>{""});
    const auto& sel = voz.GetEntrada(0, SELECCION, 0, 0).listas[0].rutas;
    EXPECT_EQ(sel, (std::vector<std::string>{"ESA\\SEL1.WAV", "ESA\\SEL2.WAV", "ESA\\SEL3.WAV"}));
    EXPECT_EQ(voz.GetEntrada(0, MOVIMIENTO, 0, 0).listas[1].rutas, std::vector<std::string>{"ESA\\ALT1.WAV"});
    EXPECT_EQ(voz.GetEntrada(0, NEGACION, 0, 0).listas[0].rutas,
              (std::vector<std::string>{"", "", "", "ESA\\NO1.WAV"}));
    // A path longer than 255 characters is refused, not cut into another name; an empty name is
    // the folder's path alone, and counted.
    FicheroDatosTexto largos;
    ASSERT_EQ(largos.LeeTexto(("[ .COMANDO [ .ESFUERZO [ .NORMAL [ .SIMPLE ( ( " + kNombre252 + " " + kNombre251 +
                               " \"\" ) ) ] ] ] ]")
                                  .c_str(),
                              nullptr),
              0);
    RespuestasVoz conLargos;
    conLargos.CargaDeRaiz(largos.GetRaiz());
    EXPECT_EQ(conLargos.GetEntrada(0, ESFUERZO, 0, 0).listas[0].rutas,
              (std::vector<std::string>{"", "ESA\\" + kNombre251, "ESA\\"}));
    EXPECT_EQ(RespuestasVoz::GetIndiceEvento("ORDEN_CUMPLIDA"), 4);
    EXPECT_EQ(RespuestasVoz::GetIndiceEvento("NADA"), -1);
    // Without the file (or without the data-file manager) nothing is read.
    RespuestasVoz vacia;
    vacia.Carga();
    EXPECT_FALSE(vacia.TieneRespuestas(0));
}

TEST_F(RespuestasVozTest, RotacionDeVariantes)
{
    std::vector<std::string> oidas;
    for (int i = 0; i < 4; ++i) {
        voz.Reproduce(comando, SELECCION, false, false, false);
        oidas.push_back(Suena());
        EXPECT_EQ(voz.GetCuenta(), RespuestasVoz::CUENTA_HABLA);
        // A click while the reply plays does nothing.
        const uint32_t antes = voz.GetRespuestaActual();
        voz.Reproduce(comando, SELECCION, false, false, false);
        EXPECT_EQ(voz.GetRespuestaActual(), antes);
        Termina();
    }
    EXPECT_EQ(oidas, (std::vector<std::string>{"ESA\\SEL1.WAV", "ESA\\SEL2.WAV", "ESA\\SEL3.WAV", "ESA\\SEL1.WAV"}));
}

// The refused names and the empty one take their turns and play nothing, as missing files do.
TEST_F(RespuestasVozTest, UnaEntradaRechazadaOVaciaNoSuenaYCedeSuTurno)
{
    std::vector<std::string> oidas;
    for (int i = 0; i < 5; ++i) {
        voz.Reproduce(comando, NEGACION, false, false, false);
        oidas.push_back(Suena());
        Termina();
        Pasa(3000);
    }
    EXPECT_EQ(oidas, (std::vector<std::string>{"", "", "", "ESA\\NO1.WAV", ""}));
    FicheroDatosTexto vacio;
    ASSERT_EQ(vacio.LeeTexto("[ .COMANDO [ .ESFUERZO [ .NORMAL [ .SIMPLE ( ( \"\" ) ) ] ] ] ]", nullptr), 0);
    RespuestasVoz soloVacio;
    soloVacio.CargaDeRaiz(vacio.GetRaiz());
    EXPECT_TRUE(soloVacio.TieneRespuestas(0));
    soloVacio.Reproduce(comando, ESFUERZO, false, false, false);
    EXPECT_EQ(soloVacio.GetRespuestaActual(), 0u);
}

TEST_F(RespuestasVozTest, OtroPersonajeCortaLaRespuesta)
{
    voz.Reproduce(comando, SELECCION, false, false, false);
    const uint32_t primera = voz.GetRespuestaActual();
    ASSERT_TRUE(IsSonidoActivo(primera));
    voz.Reproduce(chusma, SELECCION, false, false, false);
    EXPECT_FALSE(IsSonidoActivo(primera));
    EXPECT_EQ(Suena(), "ESA\\CHU1.WAV");
    EXPECT_EQ(voz.GetBichoActual(), chusma);
    // A voice without replies, and no voice at all, say nothing.
    voz.Reproduce(mudo, SELECCION, false, false, false);
    EXPECT_EQ(voz.GetBichoActual(), chusma);
}

TEST_F(RespuestasVozTest, ModoTipoYListaAlternativa)
{
    const struct {
        bool precavido, multiple, alternativa;
        const char* oida;
    } casos[] = {
        {false, false, false, "ESA\\MOV1.WAV"},
        {true, false, false, "ESA\\CAUTO1.WAV"},
        {false, true, false, "ESA\\GRUPO1.WAV"},
        {false, false, true, "ESA\\ALT1.WAV"},
        // No cautious multiple list: the kind falls back to single.
        {true, true, false, "ESA\\CAUTO1.WAV"},
        // No alternative cautious list: the first one.
        {true, false, true, "ESA\\CAUTO1.WAV"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.oida);
        voz.Reproduce(comando, MOVIMIENTO, k.precavido, k.multiple, k.alternativa);
        EXPECT_EQ(Suena(), k.oida);
        Termina();
    }
}

TEST_F(RespuestasVozTest, SilenciosYTurnos)
{
    servicios.ratonLibre = false;
    voz.Reproduce(comando, SELECCION, false, false, false);
    EXPECT_EQ(voz.GetRespuestaActual(), 0u);
    servicios.ratonLibre = true;
    for (int32_t pantalla : {10, 11}) {
        servicios.pantalla = pantalla;
        voz.Reproduce(comando, SELECCION, false, false, false);
        EXPECT_EQ(voz.GetRespuestaActual(), 0u);
    }
    servicios.pantalla = 0;
    voz.Reproduce(comando, SELECCION, false, false, false);
    EXPECT_NE(voz.GetRespuestaActual(), 0u);
    // The countdown: a new reply of the same event by the same character waits; by another
    // character only when asked for a group.
    EXPECT_FALSE(voz.PuedeHablar(comando, SELECCION, false));
    EXPECT_TRUE(voz.PuedeHablar(otro, SELECCION, false));
    EXPECT_TRUE(voz.PuedeHablar(comando, MOVIMIENTO, false));
    EXPECT_FALSE(voz.IsHablaReciente());
    for (int i = 0; i < 51; ++i) voz.Actualiza();
    EXPECT_TRUE(voz.IsHablaReciente());
    voz.Reproduce(comando, MOVIMIENTO, false, false, false);
    EXPECT_FALSE(voz.PuedeHablar(otro, MOVIMIENTO, true));
    for (int i = 0; i < 100; ++i) voz.Actualiza();
    EXPECT_EQ(voz.GetCuenta(), 0);
    EXPECT_FALSE(voz.IsHablaReciente());
    EXPECT_TRUE(voz.PuedeHablar(comando, MOVIMIENTO, false));
}

TEST_F(RespuestasVozTest, FrasesNumeradas)
{
    Mira(0);
    servicios.Busca(comando).posicion[0] = 320.0f;
    servicios.Busca(comando).posicion[1] = 240.0f;
    std::vector<uint32_t> codigos;
    for (int i = 0; i < 4; ++i) {
        const uint32_t antes = estaticos.GetSiguienteManejador();
        EXPECT_EQ(voz.ReproduceFrase(comando, 0), 3);
        codigos.push_back(CodigoIniciado(antes));
        Pasa(40);
        Gestor().ActualizaTabla();
    }
    EXPECT_EQ(codigos, (std::vector<uint32_t>{C("TO01"), C("TO02"), C("TO03"), C("TO01")}));
    EXPECT_EQ(voz.ReproduceFrase(nullptr, 0), 0);
    EXPECT_EQ(voz.ReproduceFrase(comando, 12), 0);
    // Key 5 is stored before key 4.
    EXPECT_EQ(voz.GetIndiceFrase(5), 4);
    EXPECT_EQ(voz.GetIndiceFrase(4), 5);
    EXPECT_EQ(voz.GetFrase(voz.GetIndiceFrase(9)).cuenta, 5);
}
