// The squad roster and the per-ally tables: identities by name and by bicho, the roster filled
// from the world's case-blind lookup, and the rows each lookup reads.
#include <gtest/gtest.h>

#include <cstring>
#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasAliados.h"
#include "data/Dificultad.h"

namespace {

// A small world: bichos by name, looked up without case as the world does.
struct MundoPlantilla {
    static inline Bicho* bichos[8] = {};
    static Bicho* Busca(const char* nombre, int32_t)
    {
        for (Bicho* b : bichos)
            if (b != nullptr && strcasecmp(b->GetNombre(), nombre) == 0) return b;
        return nullptr;
    }
};

// Character parameters stand in as a movement-mode word.
int32_t ModoDe(const ParametrosPersonaje* p) { return *reinterpret_cast<const int32_t*>(p); }
ParametrosPersonaje* ComoParametros(int32_t* modo) { return reinterpret_cast<ParametrosPersonaje*>(modo); }

class PlantillaAliados : public ::testing::Test {
protected:
    void SetUp() override { PonFuncionModoMovimiento(&ModoDe); }
    void TearDown() override
    {
        VaciaPlantilla();
        PonFuncionModoMovimiento(nullptr);
        PonFuncionDificultad(nullptr);
        for (Bicho*& b : MundoPlantilla::bichos) b = nullptr;
    }
};

TEST_F(PlantillaAliados, NamesAndIdentities)
{
    const char* kNombres[] = {"COMANDO", "FRANCOTIRADOR", "CONDUCTOR", "ARTIFICIERO", "ESPIA", "LANCHERO",
                              "MIRELDA", "RATERO",        "BRUNDO",    "TARBEK",      "CHUSMA"};
    for (int32_t i = 1; i <= 11; ++i) {
        EXPECT_STREQ(GetNombrePlantilla(i), kNombres[i - 1]);
        EXPECT_EQ(GetIdentidadPorNombre(kNombres[i - 1]), i);
    }
    for (int32_t i : {-1, 0, 12}) EXPECT_EQ(GetNombrePlantilla(i), nullptr) << i;
    for (const char* n : {"comando", "COMANDO ", "", "NULO", "Chusma"}) EXPECT_EQ(GetIdentidadPorNombre(n), 0) << n;
    EXPECT_EQ(GetIdentidadPorNombre(nullptr), 0);
}

TEST_F(PlantillaAliados, FilledFromTheWorldIgnoringCase)
{
    Bicho comando, perro, chusma, guardia;
    comando.SetNombre("comando");  // the world's lookup ignores case
    perro.SetNombre("BRUNDO");
    chusma.SetNombre("COMANDO2");
    chusma.PonTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO);
    guardia.SetNombre("GUARDIA");
    MundoPlantilla::bichos[0] = &comando;
    MundoPlantilla::bichos[1] = &guardia;
    MundoPlantilla::bichos[2] = &chusma;

    RellenaPlantilla(&MundoPlantilla::Busca);
    EXPECT_EQ(GetBichoPlantilla(1), &comando);
    EXPECT_EQ(GetIdentidadBicho(&comando), 1);
    // A mission without the dog: entry 9 empty, nobody has identity 9.
    EXPECT_EQ(GetBichoPlantilla(9), nullptr);
    EXPECT_EQ(GetIdentidadBicho(&perro), 0);
    EXPECT_EQ(GetIdentidadBicho(&guardia), 0);
    for (int32_t i : {0, 11, 12, -3}) EXPECT_EQ(GetBichoPlantilla(i), nullptr) << i;
    // The scripted ally is the crowd, even when the roster holds it under another identity.
    EXPECT_EQ(GetIdentidadBicho(&chusma), 11);
    comando.PonTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO);
    EXPECT_EQ(GetIdentidadBicho(&comando), 11);
    comando.PonTipoCompor(0);

    // Filling again forgets what the world no longer has; emptying clears every entry.
    MundoPlantilla::bichos[0] = nullptr;
    MundoPlantilla::bichos[3] = &perro;
    RellenaPlantilla(&MundoPlantilla::Busca);
    EXPECT_EQ(GetBichoPlantilla(1), nullptr);
    EXPECT_EQ(GetBichoPlantilla(9), &perro);
    VaciaPlantilla();
    EXPECT_EQ(GetBichoPlantilla(9), nullptr);
    // Without the world's lookup the roster finds nobody.
    RellenaPlantilla(nullptr);
    EXPECT_EQ(GetBichoPlantilla(9), nullptr);
}

TEST_F(PlantillaAliados, AllyRowsByNameAndByBicho)
{
    // Not a roster name: row 0, none everywhere and no backpack.
    for (const char* n : {"GUARDIA", "comando"}) {
        const FilaAliado& f = GetFilaAliadoPorNombre(n);
        EXPECT_STREQ(f.nombre, "NULO");
        EXPECT_EQ(GetVidaAliadoPorNombre(n), -1);
        EXPECT_EQ(GetTextoAyudaAliadoPorNombre(n), 0u);
        EXPECT_EQ(GetCargaMaximaAliado(n), -1.0f);
        EXPECT_EQ(GetMochilaPorDefectoAliadoPorNombre(n).grafico, GRAFICO_SIN_MOCHILA);
        EXPECT_EQ(GetMochilaPorDefectoAliadoPorNombre(n).columnas, 0);
    }
    EXPECT_EQ(GetTextoAyudaAliadoPorNombre("COMANDO"), 0x43434F4Du);  // "CCOM"
    EXPECT_EQ(GetVidaAliadoPorNombre("COMANDO"), 200);
    EXPECT_EQ(GetValorAliadoSinUsoPorNombre("FRANCOTIRADOR"), 250);
    EXPECT_EQ(GetTercerValorAliadoPorNombre("COMANDO"), 130000.0f);
    EXPECT_EQ(GetValorEventoAliadoPorNombre("RATERO"), 400);
    EXPECT_EQ(GetResistenciaFrioAliadoPorNombre("TARBEK"), -1.0f);
    EXPECT_EQ(GetResistenciaAliadoPorNombre("CHUSMA"), -1.0f);
    // The dog carries no load and has a 4 x 3 backpack of grid graphic 1.
    EXPECT_EQ(GetCargaMaximaAliado("BRUNDO"), -1.0f);
    const MochilaAliado m = GetMochilaPorDefectoAliadoPorNombre("BRUNDO");
    EXPECT_EQ(m.columnas, 4);
    EXPECT_EQ(m.filas, 3);
    EXPECT_EQ(m.grafico, 1);
    // The load follows the difficulty: easy 1600, normal 1300, hard 1000.
    static int32_t nivel = 0;
    PonFuncionDificultad([] { return nivel; });
    const float kCarga[3] = {1600, 1300, 1000};
    for (nivel = 0; nivel < 3; ++nivel) EXPECT_EQ(GetCargaMaximaAliado("COMANDO"), kCarga[nivel]) << nivel;

    // By bicho: a scripted ally reads the crowd's row whatever its name.
    Bicho b;
    b.SetNombre("COMANDO");
    b.PonTipoCompor(TIPO_COMPOR_ALIADO_GUIONIZADO);
    EXPECT_EQ(GetTextoAyudaAliado(&b), 0x43434855u);  // "CCHU"
    EXPECT_EQ(GetResistenciaAliado(&b), -1.0f);
    EXPECT_EQ(GetResistenciaFrioAliado(&b), 1000.0f);
    EXPECT_EQ(GetOtroValorAliado(&b), 75.0f);
    EXPECT_EQ(GetValorNulo1() + GetValorNulo2() + GetValorNulo3() + GetValorNulo4(), 0.0f);
}

TEST_F(PlantillaAliados, SpeedsByMovementMode)
{
    Bicho lanchero;
    lanchero.SetNombre("LANCHERO");
    MundoPlantilla::bichos[0] = &lanchero;
    RellenaPlantilla(&MundoPlantilla::Busca);
    // Without character parameters a bicho has no speed row.
    EXPECT_EQ(TablaParamAliado(&lanchero), nullptr);
    EXPECT_EQ(GetVelocidadAliadoAndar(&lanchero), -1.0f);

    struct Caso {
        int32_t modo;
        float velocidades[NUM_VELOCIDADES_ALIADO];
    };
    const Caso kCasos[] = {
        {2, {3.2f, 6.5f, 1.5f, 2, 3.5f, 1.5f, 1.5f, -1}},  // table P
        {6, {3.2f, 6.5f, 1.5f, 2, 3.5f, 1.5f, 1.5f, -1}},
        {1, {3.2f, 6.5f, 1.5f, 3, 4.5f, 2.5f, 3.5f, -1}},  // table Q: the boatman's own row
        {4, {3.2f, 6.5f, 1.5f, 2, 3.5f, 1.5f, 1.5f, -1}},  // table R
        {0, {3.2f, 6.5f, 1.5f, -1, -1, -1, 1.5f, -1}},  // table S
        {5, {3.2f, 6.5f, 1.5f, -1, -1, -1, 1.5f, -1}},
        {3, {-1, -1, -1, -1, -1, -1, -1, -1}},  // table T: only the spy girl moves
    };
    int32_t modo = 0;
    lanchero.SetParametrosPersonaje(ComoParametros(&modo));
    for (const Caso& c : kCasos) {
        modo = c.modo;
        const FilaParamAliado* f = TablaParamAliado(&lanchero);
        ASSERT_NE(f, nullptr) << c.modo;
        EXPECT_STREQ(f->nombre, "LANCHERO");
        const float porBicho[] = {GetVelocidadAliadoAndar(&lanchero),        GetVelocidadAliadoCorrer(&lanchero),
                                  GetVelocidadAliadoAgachado(&lanchero),     GetVelocidadAliadoNadar(&lanchero),
                                  GetVelocidadAliadoNadarRapido(&lanchero),  GetVelocidadAliadoBucear(&lanchero),
                                  GetVelocidadAliadoBucearRapido(&lanchero), GetVelocidadAliadoExtra(&lanchero)};
        // By name the roster's bicho chooses the table.
        const float porNombre[] = {
            GetVelocidadAliadoAndarPorNombre("LANCHERO"),        GetVelocidadAliadoCorrerPorNombre("LANCHERO"),
            GetVelocidadAliadoAgachadoPorNombre("LANCHERO"),     GetVelocidadAliadoNadarPorNombre("LANCHERO"),
            GetVelocidadAliadoNadarRapidoPorNombre("LANCHERO"),  GetVelocidadAliadoBucearPorNombre("LANCHERO"),
            GetVelocidadAliadoBucearRapidoPorNombre("LANCHERO"), GetVelocidadAliadoExtraPorNombre("LANCHERO")};
        for (int32_t i = 0; i < NUM_VELOCIDADES_ALIADO; ++i) {
            EXPECT_EQ(porBicho[i], c.velocidades[i]) << "mode " << c.modo << " column " << i;
            EXPECT_EQ(porNombre[i], c.velocidades[i]) << "mode " << c.modo << " column " << i;
        }
    }
    for (int32_t fuera : {-1, 7}) {
        modo = fuera;
        EXPECT_EQ(TablaParamAliado(&lanchero), nullptr) << fuera;
        // By name a bicho without a usable mode reads the first table.
        EXPECT_EQ(GetVelocidadAliadoNadarPorNombre("LANCHERO"), 2.0f);
    }
    // Without a roster bicho, by name reads the first table: the thief's extra speed, the
    // commando's run, row 0 for an unknown name.
    EXPECT_EQ(GetVelocidadAliadoExtraPorNombre("RATERO"), 1.5f);
    EXPECT_EQ(GetVelocidadAliadoCorrerPorNombre("COMANDO"), 8.0f);
    EXPECT_EQ(GetParamAliadoPorNombre("GUARDIA").velocidades[VEL_ANDAR], -1.0f);
    EXPECT_STREQ(GetParamAliadoPorNombre("GUARDIA").nombre, "NULO");
    lanchero.SetParametrosPersonaje(nullptr);
}

TEST_F(PlantillaAliados, StepNoisesByModeAndState)
{
    Bicho b;
    b.SetNombre("RATERO");
    MundoPlantilla::bichos[0] = &b;
    RellenaPlantilla(&MundoPlantilla::Busca);
    // Without parameters: the first table.
    EXPECT_EQ(GetRuidoCorrer(&b), CodigoCuatro("AN20"));
    EXPECT_EQ(GetRuidoAndar(&b), 0u);
    EXPECT_EQ(GetRuidoNadar(&b), CodigoCuatro("NA10"));
    EXPECT_EQ(GetRuidoNadarRapido(&b), CodigoCuatro("NA20"));
    EXPECT_EQ(GetRuidoAgachado(&b), 0u);
    EXPECT_EQ(GetMarcaRuidosPasos(&b), 1);
    int32_t modo = 4;
    b.SetParametrosPersonaje(ComoParametros(&modo));
    EXPECT_EQ(GetRuidoNadarRapido(&b), CodigoCuatro("NA30"));  // table V
    modo = 1;
    EXPECT_EQ(GetRuidoCorrer(&b), RUIDO_ERR);  // table W
    EXPECT_EQ(GetMarcaRuidosPasosPorNombre("RATERO"), 1);
    modo = 3;
    EXPECT_EQ(GetRuidoAndar(&b), RUIDO_ERR);  // table X
    b.SetParametrosPersonaje(nullptr);

    // The crowd crouches loudly; the dog's paws; nobody's row is silent.
    EXPECT_EQ(GetFilaRuidosPasosPorNombre("CHUSMA").agachado, CodigoCuatro("AR10"));
    EXPECT_EQ(GetFilaRuidosPasosPorNombre("BRUNDO").andar, CodigoCuatro("PAPE"));
    EXPECT_EQ(GetFilaRuidosPasosPorNombre("GUARDIA").correr, 0u);

    const FilaRuidosPasos& f = GetFilaRuidosPasosPorNombre("CHUSMA");
    struct Caso {
        int32_t estado;
        bool corriendo;
        uint32_t ruido;
    };
    const Caso kCasos[] = {
        {1, false, f.andar},     {1, true, f.correr},    {27, false, f.andar},
        {27, true, f.correr},    {5, false, f.nadar},    {5, true, f.nadarRapido},
        {11, false, f.agachado}, {11, true, f.agachado}, {2, true, 0},
        {0, false, 0},
    };
    for (const Caso& c : kCasos)
        EXPECT_EQ(GetRuidoPasoPorEstado(f, c.estado, c.corriendo), c.ruido) << c.estado << " " << c.corriendo;
}

}  // namespace
