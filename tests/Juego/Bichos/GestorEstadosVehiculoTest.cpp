// The engine states of a motor vehicle over a sound manager that writes down what it is asked:
// the transitions and their sounds, the note's slide, the speed-following rate, the history, the
// extra states, the configuration's refusals and the save block.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/GestorEstadosVehiculo.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

std::string Codigo(uint32_t c)
{
    std::string s;
    for (int32_t i = 3; i >= 0; --i) s += char((c >> (8 * i)) & 0xFF);
    return s;
}

// Writes down every play, stop and noise; a sound plays until the test ends it.
class SonidosAnotados : public SonidosEstadosVehiculo {
public:
    std::vector<std::string> registro;
    std::set<int32_t> sonando;
    std::set<uint32_t> tabla;  // the codes of the physical sound table
    int32_t siguiente = 1;
    int32_t precargaFallida = 0;
    float frecuencia = 0.0f;

    Ruido* EmiteRuido(uint32_t codigo, const Vector3D&, PoligonoMapa*, Bicho*) override
    {
        registro.push_back("ruido " + Codigo(codigo));
        return reinterpret_cast<Ruido*>(&siguiente);
    }
    void TerminaRuido(Ruido*) override { registro.push_back("fin ruido"); }
    void MueveRuido(Ruido*, const Vector3D&, PoligonoMapa*) override {}
    int32_t ReproduceSostenido(uint32_t codigo, const Vector3D&, int32_t, float) override
    {
        registro.push_back("sostenido " + Codigo(codigo));
        sonando.insert(siguiente);
        return siguiente++;
    }
    int32_t ReproduceUnaVez(uint32_t codigo, const Vector3D&, int32_t, const char* nombre, float) override
    {
        registro.push_back("una vez " + Codigo(codigo) + " " + nombre);
        sonando.insert(siguiente);
        return siguiente++;
    }
    void ParaSostenido(int32_t m) override { registro.push_back("para " + std::to_string(m)), sonando.erase(m); }
    void ParaUnaVez(int32_t m) override { registro.push_back("para " + std::to_string(m)), sonando.erase(m); }
    bool IsSostenidoActivo(int32_t m) override { return sonando.count(m) != 0; }
    bool IsUnaVezActivo(int32_t m) override { return sonando.count(m) != 0; }
    void SetFrecuencia(int32_t, float f) override { frecuencia = f; }
    void Mueve(int32_t, const Vector3D&, int32_t, float) override {}
    int32_t Precarga(uint32_t codigo) override { return codigo == uint32_t(precargaFallida) ? 1 : 0; }
    bool ExisteCodigo(uint32_t codigo) override { return tabla.count(codigo) != 0; }
    std::vector<std::string> Toma()
    {
        std::vector<std::string> r;
        r.swap(registro);
        return r;
    }
};

uint32_t C(const char* t) { return EmpaquetaCodigo(t); }

constexpr const char* SONIDOS_JEEP = ".FLI_LOGICO LOGI .FLI_ST_ARRANCAR ARRA .FLI_ST_RALENTI RALE "
                                     ".FLI_ST_MOVIENDOSE MOVI .FLI_ST_MOVIENDOSERAPIDO MRAP "
                                     ".FLI_ST_MOVIENDOSESRAPIDO MSRA .FLI_ST_APAGANDO APAG .FLI_ST_DERRAPE DERR ";
constexpr const char* FRECUENCIAS = ".FREQ_MOV 1.2 .FREQ_MOV_RAP 1.4 .FREQ_MOV_SRAP 1.6 .FREQ_FINAL_RAL_A_MOV 1.5 "
                                    ".VEL_RAL_A_MOV 0.25 .FREQ_FINAL_MOV_A_APAGANDO 0.8 .VEL_MOV_A_APAGANDO 0.2 "
                                    ".FREQ_FINAL_MOV_A_RAL 1.0 .VEL_MOV_A_RAL 0.1 .VEL_MOV_RAP_MOV 0.1 ";

class GestorEstadosVehiculoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* c :
             {"ARRA", "RALE", "MOVI", "MRAP", "MSRA", "APAG", "DERR", "INFL", "DESI", "PINC", "GTOR", "INCL"})
            sonidos.tabla.insert(C(c));
        jeep.SetNombre("Jeep");
        gestor.SetSonidos(&sonidos);
    }
    int32_t Configura(const std::string& extra, const char* sonidosTexto = SONIDOS_JEEP, const char* tipo = "WILLIS",
                      const std::string& frecuencias = FRECUENCIAS)
    {
        const std::string texto =
            std::string("[ .TIPO ") + tipo + " " + frecuencias + sonidosTexto + extra + " .FLAGS ( SONIDO ) ]";
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return -1;
        const int32_t r = gestor.Configura(fichero.GetRaiz());
        gestor.SetDueno(&jeep);
        return r;
    }
    // Running at idle: started, and the start sound over.
    void EnRalenti()
    {
        ASSERT_EQ(Configura(""), 0);
        gestor.CambiaEstado(ST_ARRANCANDO);
        sonidos.sonando.clear();
        gestor.Actualiza();
        ASSERT_EQ(gestor.GetEstado(), ST_RALENTI);
        sonidos.Toma();
    }
    std::vector<int32_t> Historia()
    {
        std::vector<int32_t> h;
        for (int32_t i = 0; i < gestor.GetNumHistoria(); ++i) h.push_back(gestor.GetHistoria(i));
        return h;
    }

    SonidosAnotados sonidos;
    GestorEstadosVehiculo gestor;
    Bicho jeep;
    FicheroDatosTexto fichero;
};

// The refusals of the configuration: the kind, its sound keys and codes, a preload.
TEST_F(GestorEstadosVehiculoTest, Configuration)
{
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* sonidos;
        int32_t precargaFallida;
        int32_t resultado;
    };
    const std::string sinDerrape =
        std::string(SONIDOS_JEEP).substr(0, std::string(SONIDOS_JEEP).find(".FLI_ST_DERRAPE"));
    const std::string desconocido = sinDerrape + ".FLI_ST_DERRAPE XXXX ";
    const Caso casos[] = {
        {"a jeep", "WILLIS", SONIDOS_JEEP, 0, 0},
        {"a truck needs no skid", "CAMION", sinDerrape.c_str(), 0, 0},
        {"a jeep without its skid", "WILLIS", sinDerrape.c_str(), 0, 1},
        {"a code out of the table", "WILLIS", desconocido.c_str(), 0, 1},
        {"a preload that fails", "WILLIS", SONIDOS_JEEP, int32_t(C("APAG")), 1},
        {"an unknown kind", "INDEFINIDO", SONIDOS_JEEP, 0, 1},
        {"kinds compare with case", "willis", SONIDOS_JEEP, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sonidos.precargaFallida = c.precargaFallida;
        EXPECT_EQ(Configura("", c.sonidos, c.tipo), c.resultado);
        EXPECT_EQ(gestor.IsConfigurado(), c.resultado == 0);
    }
    EXPECT_EQ(GestorEstadosVehiculo::GetNombreEstado(6), std::string("ST_APAGANDO\n"));
    EXPECT_EQ(GestorEstadosVehiculo::GetNombreEstado(7), std::string("DESCONOCIDO\n"));
}

// The transition table: from each state, a request, the sounds asked for and the states recorded.
TEST_F(GestorEstadosVehiculoTest, TransitionTable)
{
    struct Caso {
        const char* nombre;
        std::vector<int32_t> antes;  // requests that lead to the starting state, each sound then over
        int32_t previo;  // and one more request whose sound still plays (-1 none)
        int32_t pedido;
        int32_t estado;
        std::vector<std::string> sonidos;
    };
    const Caso casos[] = {
        {"off to moving starts the engine", {}, -1, ST_MOVIENDOSE, ST_MOVIENDOSE, {"ruido LOGI", "una vez ARRA Jeep"}},
        {"off to starting", {}, -1, ST_ARRANCANDO, ST_ARRANCANDO, {"ruido LOGI", "una vez ARRA Jeep"}},
        {"starting while idle is ignored", {ST_ARRANCANDO}, -1, ST_ARRANCANDO, ST_RALENTI, {}},
        {"starting while moving is ignored", {ST_ARRANCANDO}, ST_MOVIENDOSE, ST_ARRANCANDO, ST_MOVIENDOSE, {}},
        {"the same state is ignored", {ST_ARRANCANDO}, -1, ST_RALENTI, ST_RALENTI, {}},
        {"idle to shut-down",
         {ST_ARRANCANDO},
         -1,
         ST_APAGANDO,
         ST_APAGANDO,
         {"fin ruido", "para 2", "ruido LOGI", "una vez APAG Jeep"}},
        {"restart from shutting down",
         {ST_ARRANCANDO},
         ST_APAGANDO,
         ST_ARRANCANDO,
         ST_ARRANCANDO,
         {"fin ruido", "para 3", "ruido LOGI", "una vez ARRA Jeep"}},
        {"off stops the sounds", {ST_ARRANCANDO}, -1, ST_INACTIVO, ST_INACTIVO, {"fin ruido", "para 2"}},
        {"idle to moving slides the idle note", {ST_ARRANCANDO}, -1, ST_MOVIENDOSE, ST_MOVIENDOSE, {}},
        {"starting to shut-down",
         {},
         ST_ARRANCANDO,
         ST_APAGANDO,
         ST_APAGANDO,
         {"fin ruido", "para 1", "ruido LOGI", "una vez APAG Jeep"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sonidos = SonidosAnotados();
        SetUp();
        ASSERT_EQ(Configura(""), 0);
        for (int32_t e : c.antes) {
            gestor.CambiaEstado(e);
            sonidos.sonando.clear();  // its sound is over
            gestor.Actualiza();
        }
        if (c.previo >= 0) gestor.CambiaEstado(c.previo);
        sonidos.Toma();
        gestor.CambiaEstado(c.pedido);
        EXPECT_EQ(gestor.GetEstado(), c.estado);
        EXPECT_EQ(sonidos.Toma(), c.sonidos);
    }
}

// Off to moving records starting on the way; the start sound stays the main sound.
TEST_F(GestorEstadosVehiculoTest, OffToMovingRecordsTheStart)
{
    ASSERT_EQ(Configura(""), 0);
    gestor.CambiaEstado(ST_MOVIENDOSE);
    EXPECT_EQ(Historia(), (std::vector<int32_t>{ST_INACTIVO, ST_ARRANCANDO, ST_MOVIENDOSE}));
    EXPECT_FALSE(gestor.IsSonidoPrincipalSostenido());
    EXPECT_NE(gestor.GetSonidoPrincipal(), 0);
}

// A moving vehicle told to shut down keeps its moving sound while the note slides down; the
// shut-down sound starts when the slide ends, and the engine is off when that sound ends.
TEST_F(GestorEstadosVehiculoTest, SlideThenShutDownSound)
{
    EnRalenti();
    gestor.CambiaEstado(ST_MOVIENDOSE);
    EXPECT_TRUE(gestor.IsDeslizando());
    EXPECT_EQ(gestor.GetOrigenDeslizamiento(), 2);
    // 1.0 -> 1.25 -> 1.5 -> past 1.5: the moving sound replaces the idle one at its own rate.
    for (int32_t i = 0; i < 2; ++i) gestor.Actualiza();
    EXPECT_TRUE(gestor.IsDeslizando());
    EXPECT_FLOAT_EQ(sonidos.frecuencia, 1.5f);
    EXPECT_TRUE(sonidos.Toma().empty());
    gestor.Actualiza();
    EXPECT_FALSE(gestor.IsDeslizando());
    EXPECT_FLOAT_EQ(gestor.GetFactorFrecuencia(), 1.2f);
    EXPECT_EQ(sonidos.Toma(), (std::vector<std::string>{"fin ruido", "para 2", "ruido LOGI", "sostenido MOVI"}));
    const int32_t movimiento = gestor.GetSonidoPrincipal();

    gestor.CambiaEstado(ST_APAGANDO);
    EXPECT_TRUE(sonidos.Toma().empty());
    for (int32_t i = 0; i < 2; ++i) gestor.Actualiza();  // 1.2 -> 1.0 -> 0.8
    EXPECT_EQ(gestor.GetSonidoPrincipal(), movimiento);
    EXPECT_TRUE(sonidos.Toma().empty());
    gestor.Actualiza();
    EXPECT_EQ(sonidos.Toma(), (std::vector<std::string>{"fin ruido", "para 3", "ruido LOGI", "una vez APAG Jeep"}));
    EXPECT_EQ(gestor.GetEstado(), ST_APAGANDO);
    gestor.Actualiza();
    EXPECT_EQ(gestor.GetEstado(), ST_APAGANDO);  // still playing
    sonidos.sonando.clear();
    gestor.Actualiza();
    EXPECT_EQ(gestor.GetEstado(), ST_INACTIVO);
}

// A slide speed of 0 never ends its slide: the state's own sound never replaces the idle one.
TEST_F(GestorEstadosVehiculoTest, SlideSpeedZero)
{
    std::string frecuencias = FRECUENCIAS;
    frecuencias.replace(frecuencias.find(".VEL_RAL_A_MOV 0.25"), 19, ".VEL_RAL_A_MOV 0");
    ASSERT_EQ(Configura("", SONIDOS_JEEP, "WILLIS", frecuencias), 0);
    gestor.CambiaEstado(ST_ARRANCANDO);
    sonidos.sonando.clear();
    gestor.Actualiza();
    const int32_t ralenti = gestor.GetSonidoPrincipal();
    gestor.CambiaEstado(ST_MOVIENDOSE);
    for (int32_t i = 0; i < 50; ++i) gestor.Actualiza();
    EXPECT_TRUE(gestor.IsDeslizando());
    EXPECT_EQ(gestor.GetSonidoPrincipal(), ralenti);
    EXPECT_FLOAT_EQ(gestor.GetFactorFrecuencia(), 1.0f);
}

// Standing still in a moving state with the rate following the speed: the rate heard is the
// factor times (1 - strength), never below 0.75 of the factor; nobody driving, the gear speed is
// 0 and the rate follows as standing.
TEST_F(GestorEstadosVehiculoTest, TheRateFollowingTheSpeed)
{
    struct Caso {
        float fuerza;
        float frecuencia;
    };
    for (const Caso c :
         {Caso{0.1f, 1.2f * 0.9f}, Caso{0.25f, 1.2f * 0.75f}, Caso{0.5f, 1.2f * 0.75f}, Caso{0.0f, 1.2f}}) {
        SCOPED_TRACE(c.fuerza);
        sonidos = SonidosAnotados();
        SetUp();
        ASSERT_EQ(Configura(".CONTROL_DINAMICO_FRECUENCIA 1 .FACTOR_FRECUENCIA_DINAMICA " + std::to_string(c.fuerza)),
                  0);
        gestor.CambiaEstado(ST_ARRANCANDO);
        sonidos.sonando.clear();
        gestor.Actualiza();
        gestor.CambiaEstado(ST_MOVIENDOSE);
        for (int32_t i = 0; i < 4; ++i) gestor.Actualiza();
        ASSERT_FALSE(gestor.IsDeslizando());
        gestor.Actualiza();
        EXPECT_NEAR(gestor.GetFrecuenciaDinamica(), c.frecuencia, 1e-5f);
        EXPECT_NEAR(sonidos.frecuencia, c.frecuencia, 1e-5f);
        EXPECT_FLOAT_EQ(gestor.GetFactorFrecuencia(), 1.2f);
    }
}

// The history keeps the last ten states recorded.
TEST_F(GestorEstadosVehiculoTest, TheTenEntryHistory)
{
    EnRalenti();
    EXPECT_EQ(Historia(), (std::vector<int32_t>{ST_INACTIVO, ST_ARRANCANDO, ST_RALENTI}));
    for (int32_t i = 0; i < 4; ++i) {
        gestor.CambiaEstado(ST_MOVIENDOSE);
        gestor.CambiaEstado(ST_RALENTI);
    }
    EXPECT_EQ(gestor.GetNumHistoria(), NUM_HISTORIA_ESTADOS);
    EXPECT_EQ(Historia(), (std::vector<int32_t>{ST_ARRANCANDO, ST_RALENTI, 3, 2, 3, 2, 3, 2, 3, 2}));
    gestor.CambiaEstado(ST_MOVIENDOSE);
    EXPECT_EQ(Historia(), (std::vector<int32_t>{ST_RALENTI, 3, 2, 3, 2, 3, 2, 3, 2, 3}));
}

// The skid: its bit and sound on and off; asking for off leaves the extra bits as they are.
TEST_F(GestorEstadosVehiculoTest, ExtraStates)
{
    EnRalenti();
    gestor.ActivaEstadoExtra(STX_DERRAPANDO);
    gestor.ActivaEstadoExtra(STX_DERRAPANDO);
    gestor.ActivaEstadoExtra(8);
    EXPECT_EQ(sonidos.Toma(), (std::vector<std::string>{"sostenido DERR"}));
    EXPECT_TRUE(gestor.IsEstadoExtraActivo(STX_DERRAPANDO | STX_GIRATORRETA));
    EXPECT_FALSE(gestor.IsEstadoExtraActivo(STX_GIRATORRETA | STX_INCLINACANION));
    char texto[64];
    gestor.GetTextoEstadosExtra(texto, sizeof texto);
    EXPECT_STREQ(texto, "STX_DERRAPANDO\n");
    gestor.CambiaEstado(ST_INACTIVO);
    EXPECT_TRUE(gestor.IsEstadoExtraActivo(STX_DERRAPANDO));
    gestor.DesactivaEstadoExtra(STX_DERRAPANDO);
    EXPECT_FALSE(gestor.IsEstadoExtraActivo(STX_DERRAPANDO));
}

// A world that names the jeep.
class MundoJeep : public MundoGrabaCargaVacio {
public:
    Bicho* jeep = nullptr;
    MundoJeep() { PonMundoGrabaCarga(this); }
    ~MundoJeep() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override { return std::string(n) == "Jeep" ? jeep : nullptr; }
};

// The save block: field by field, no sound handle kept; the loaded state's sound starts again on
// the first tick; a state or a count out of range and a short block are refused.
TEST_F(GestorEstadosVehiculoTest, SaveBlock)
{
    MundoJeep mundo;
    mundo.jeep = &jeep;
    EnRalenti();
    gestor.CambiaEstado(ST_MOVIENDOSE);
    for (int32_t i = 0; i < 3; ++i) gestor.Actualiza();
    ASSERT_EQ(gestor.GetEstado(), ST_MOVIENDOSE);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.Graba(d, f); });
    GestorEstadosVehiculo copia;
    copia.SetSonidos(&sonidos);
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Graba(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetEstado(), ST_MOVIENDOSE);
    EXPECT_EQ(copia.GetSonidoPrincipal(), 0);
    EXPECT_FLOAT_EQ(copia.GetFactorFrecuencia(), 1.2f);
    sonidos.Toma();
    copia.Actualiza();
    EXPECT_EQ(sonidos.Toma(), (std::vector<std::string>{"ruido LOGI", "sostenido MOVI"}));
    EXPECT_NE(copia.GetSonidoPrincipal(), 0);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Graba(d, f); }), bytes);
    for (size_t n = 1; n < bytes.size(); n += 7) {
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        GestorEstadosVehiculo roto;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Graba(d, f); }, corto), 1) << n;
        EXPECT_FALSE(roto.IsConfigurado());
    }
    std::vector<uint8_t> malo = bytes;
    malo[1] = 42;  // the state
    GestorEstadosVehiculo roto;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Graba(d, f); }, malo), 1);
}

}  // namespace
