#include "Juego/Bichos/ComporObjetosInventario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../../comun/GrabaEnMemoria.h"
#include "../../comun/MundoGrabaCargaVacio.h"
#include "../../comun/SemillaFuzz.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetosArmas.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Registros/Registros.h"
#include "Objetos/ObjetoPrueba.h"
#include "data/FicheroDatos.h"

namespace {

struct Definicion {
    FicheroDatosTexto fichero;
    explicit Definicion(const std::string& t) { EXPECT_EQ(fichero.LeeTexto(t.c_str(), nullptr), 0) << t; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// An item made by its class name from a definition and bound to its owner.
struct Objeto {
    Bicho dueno;
    std::unique_ptr<Compor> compor;
    Objeto(const char* clase, const std::string& definicion)
    {
        compor.reset(RegistroCompor::CreaPorNombre(clase));
        EXPECT_NE(compor, nullptr) << clase;
        if (compor == nullptr) return;
        Definicion d(definicion);
        EXPECT_EQ(compor->Inicializa(d.Raiz()), 0) << clase;
        EXPECT_EQ(compor->SetDueno(&dueno), 0) << clase;
    }
    ~Objeto()
    {
        if (compor != nullptr) compor->QuitaDueno();
    }
    int32_t Palabra(int32_t n) const { return GetPalabraObjeto(&dueno, n); }
    std::string Estado()
    {
        char linea[128] = {};
        return compor->GetTextoEstado(linea, sizeof linea) ? std::string(linea) : std::string("<none>");
    }
};

// The limits the tests run with.
struct Limites : ParametrosPrueba {
    Limites()
    {
        valores = {{"MAXBOTIQUINESFUSIONABLES", 5},
                   {"MAXJERINGUILLAS", 9},
                   {"MAXLATASCOMIDAFUSIONABLES", 4},
                   {"MAXBOMBASHUMOFUSIONABLES", 3},
                   {"MAXAMPOLLAS", 2},
                   {"MAXPISTOLASFUSIONABLES", 2},
                   {"MAXMUNICIONPISTOLA", 24},
                   {"MAXRIFLESFUSIONABLES", 2},
                   {"MAXMUNICIONRIFLE", 30},
                   {"MAXRIFLEFSRANCOFUSIONABLES", 1},
                   {"MAXMUNICIONRIFLEFRANCO", 10},
                   {"MAXMETRALLETASFUSIONABLES", 2},
                   {"MAXMUNICIONMETRALLETA", 64},
                   {"MAXARPONESFUSIONABLES", 2},
                   {"MAXMUNICIONARPON", 6},
                   {"MAXBAZOOKASFUSIONABLES", 1},
                   {"MAXMUNICIONBAZOOKA", 4},
                   {"NUMBALASPISTOLAALEMANA", 8},
                   {"NUMBALASRIFLEALEMAN", 5},
                   {"NUMBALASRIFLEFRANCOALEMAN", 3},
                   {"NUMBALASMETRALLETAALEMANA", 32},
                   {"NUMBALASARPONALEMAN", 2},
                   {"NUMBALASBAZOOKAALEMAN", 1},
                   {"TICKS_DESLUMBRADO", 75}};
    }
};

struct CasoPublicacion {
    const char* clase;
    int32_t tipo;
    uint32_t bit;
    bool conDatos;
};

// Every carried item: the kind, the class bit and whether counters are published; a second
// binding is refused and publishes nothing (the kit, the flamethrower and the bazooka among them).
TEST(ComporObjetosInventario, BindingPublishesKindCountersAndBitAndASecondBindingFails)
{
    Limites limites;
    const CasoPublicacion casos[] = {
        {"ComporPistola", 11, 0x10, true},
        {"ComporRifle", 12, 0x10, true},
        {"ComporRifleFranco", 13, 0x10, true},
        {"ComporCuchillo", 14, 0x10, false},
        {"ComporCargador", 16, 0x20, true},
        {"ComporBotiquin", 29, 0x100, true},
        {"ComporTenazas", 32, 0x200, false},
        {"ComporSoplete", 34, 0x400, true},
        {"ComporBazooka", 36, 0x2010, true},
        {"ComporPrismaticos", 42, 0x4000, false},
        {"ComporGanzua", 48, 0x40000, false},
        {"ComporJeringuilla", 49, 0x40000, true},
        {"ComporMetralleta", 56, 0x10, true},
        {"ComporComidaPeces", 60, 0x40000, true},
        {"ComporArpon", 61, 0x10, true},
        {"ComporCajaGranadas", 63, 0x80000, false},
        {"ComporPala", 72, 0x40000, true},
        {"ComporAmpolla", 82, 0x40000, true},
        {"ComporLlave", 83, 0x40000, false},
        {"ComporTirachinas", 84, 0x40000, false},
        {"ComporEnigma", 85, 0x40000, false},
        {"ComporDocsEnigma", 89, 0x40000, false},
        {"ComporSantoYSena", 90, 0x40000, false},
        {"ComporGranadaGranadero", 92, 0x10, true},
        {"ComporLataComida", 94, 0x40000, true},
        {"ComporNarcoticos", 98, 0x40000, true},
        {"ComporEspejo", 102, 0x40000, true},
        {"ComporBombaHumo", 103, 0x10, true},
        {"ComporTrapo", 107, 0, true},
        {"ComporRodillosEnigma", 115, 0x40000, false},
        {"ComporChichinabo", 123, 0x40000, true},
        {"ComporMapaInv", 77, 0x40000, false},  // writes no kind: the owner's 77 stays
    };
    for (const CasoPublicacion& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Compor> compor(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_NE(compor, nullptr);
        Definicion d("[ ]");
        ASSERT_EQ(compor->Inicializa(d.Raiz()), 0);
        Bicho dueno;
        dueno.SetTipoCompor(77, nullptr);
        ASSERT_EQ(compor->SetDueno(&dueno), 0);
        EXPECT_EQ(dueno.GetTipoCompor(), c.tipo);
        EXPECT_EQ(dueno.GetDatosTipo() != nullptr, c.conDatos);
        if (c.bit != 0) EXPECT_EQ(dueno.GetEstado(PALABRA_INTERFAZ), c.bit);
        // Bound twice: refused, and the second owner is left alone.
        Bicho otro;
        EXPECT_EQ(compor->SetDueno(&otro), 1);
        EXPECT_EQ(otro.GetTipoCompor(), 0);
        EXPECT_EQ(otro.GetDatosTipo(), nullptr);
        EXPECT_EQ(otro.GetEstado(PALABRA_INTERFAZ), 0u);
        EXPECT_EQ(compor->GetDueno(), &dueno);
        compor->QuitaDueno();
    }
    // The flamethrower refuses a second owner as well.
    std::unique_ptr<Compor> lanzallamas(RegistroCompor::CreaPorNombre("ComporLanzallamas"));
    ASSERT_NE(lanzallamas, nullptr);
    lanzallamas->InicializaDefecto();
    Bicho uno, dos;
    EXPECT_EQ(lanzallamas->SetDueno(&uno), 0);
    EXPECT_EQ(lanzallamas->SetDueno(&dos), 1);
    EXPECT_EQ(lanzallamas->GetDueno(), &uno);
    EXPECT_EQ(dos.GetTipoCompor(), 0);
}

// The kit and the bazooka take their kind back when unbound; the bazooka leaves the weapon bit.
TEST(ComporObjetosInventario, UnbindingTakesBackWhatTheKitAndTheBazookaPublished)
{
    Limites limites;
    Objeto kit("ComporBotiquin", "[ ]");
    kit.compor->QuitaDueno();
    EXPECT_EQ(kit.dueno.GetTipoCompor(), 0);
    EXPECT_EQ(kit.dueno.GetDatosTipo(), nullptr);
    EXPECT_EQ(kit.dueno.GetEstado(PALABRA_INTERFAZ), 0u);

    Objeto bazooka("ComporBazooka", "[ ]");
    bazooka.compor->QuitaDueno();
    EXPECT_EQ(bazooka.dueno.GetTipoCompor(), 0);
    EXPECT_EQ(bazooka.dueno.GetDatosTipo(), nullptr);
    EXPECT_EQ(bazooka.dueno.GetEstado(PALABRA_INTERFAZ), 0x10u);

    // Any other item only forgets its owner.
    Objeto pistola("ComporPistola", "[ ]");
    pistola.compor->QuitaDueno();
    EXPECT_EQ(pistola.dueno.GetTipoCompor(), OBJ_PISTOLA);
    EXPECT_EQ(pistola.dueno.GetEstado(PALABRA_INTERFAZ), 0x10u);
}

struct CasoPila {
    const char* clase;
    const char* definicion;
    int32_t palabra;  // the counter's word
    int32_t esperado;  // after entering the world
    int32_t segunda;  // word 1 after entering the world, or -1 when not checked
};

// The stack cut at world entry: 0 becomes 1, above the limit is the limit, a kind without a
// limit holds exactly 1; the ampoules' doses follow their units; the kit's doses default to 1.
TEST(ComporObjetosInventario, StacksAreCutWhenTheyEnterTheWorld)
{
    Limites limites;
    const CasoPila casos[] = {
        {"ComporLataComida", "[ .NUMUNIDADES 0 ]", 0, 1, -1},
        {"ComporLataComida", "[ .NUMUNIDADES 3 ]", 0, 3, -1},
        {"ComporLataComida", "[ .NUMUNIDADES 9 ]", 0, 4, -1},
        {"ComporBombaHumo", "[ .NUMUNIDADES 7 ]", 0, 3, -1},
        {"ComporBombaHumo", "[ ]", 0, 1, -1},
        {"ComporBotiquin", "[ .CANT_DE_DOSIS 0 ]", 0, 1, -1},
        {"ComporBotiquin", "[ ]", 0, 1, -1},
        {"ComporBotiquin", "[ .CANT_DE_DOSIS 8 ]", 0, 5, -1},
        {"ComporJeringuilla", "[ ]", 0, 3, -1},
        {"ComporJeringuilla", "[ .NUMDOSIS 12 ]", 0, 9, -1},
        {"ComporAmpolla", "[ .NUMUNIDADES 1 ]", 0, 1, 3},
        {"ComporAmpolla", "[ .NUMUNIDADES 5 ]", 0, 2, 6},
        {"ComporAmpolla", "[ .NUMUNIDADES 0 ]", 0, 1, 3},
        // No clamp: the shovel, the pills, the blowtorch.
        {"ComporPala", "[ .NUMDEUSOS 40 ]", 0, 40, -1},
        {"ComporNarcoticos", "[ ]", 0, 3, -1},
        {"ComporSoplete", "[ ]", 0, 3, -1},
        {"ComporTrapo", "[ ]", 0, 1000, 0},
        {"ComporTrapo", "[ .NUMRETALES 40 .TIPO_TRAPOS RANGO_CABO ]", 0, 40, 2},
        {"ComporChichinabo", "[ .ID_CHICHINABO 6 ]", 0, 6, -1},
        {"ComporEspejo", "[ ]", 0, 75, -1},
    };
    for (const CasoPila& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.definicion);
        Objeto o(c.clase, c.definicion);
        o.compor->PostActualiza();
        EXPECT_EQ(o.Palabra(c.palabra), c.esperado);
        if (c.segunda >= 0) EXPECT_EQ(o.Palabra(1), c.segunda);
    }
    // With no limit for the kind: exactly one.
    limites.valores.erase("MAXLATASCOMIDAFUSIONABLES");
    Objeto lata("ComporLataComida", "[ .NUMUNIDADES 6 ]");
    lata.compor->PostActualiza();
    EXPECT_EQ(lata.Palabra(0), 1);
}

// Doses and uses: the kit's event takes one dose and never goes below 0; the fish food runs out
// only when it was given uses.
TEST(ComporObjetosInventario, DosesAndUsesAreTakenByTheirEvents)
{
    Limites limites;
    Objeto kit("ComporBotiquin", "[ .CANT_DE_DOSIS 2 ]");
    for (int i = 0; i < 3; ++i) kit.compor->RecibeEvento(ComporBotiquin::EVENTO_DOSIS_USADA, nullptr);
    EXPECT_EQ(kit.Palabra(0), 0);
    kit.compor->RecibeEvento(111, nullptr);
    EXPECT_EQ(kit.Palabra(0), 0);

    struct Caso {
        const char* definicion;
        int32_t despues;  // after four uses
    };
    const Caso peces[] = {{"[ .NUM_USOS 3 ]", 0},
                          {"[ .NUM_USOS 0 ]", USOS_ILIMITADOS},
                          {"[ ]", USOS_ILIMITADOS},
                          {"[ .NUM_USOS -2 ]", USOS_ILIMITADOS}};
    for (const Caso& c : peces) {
        SCOPED_TRACE(c.definicion);
        Objeto comida("ComporComidaPeces", c.definicion);
        for (int i = 0; i < 4; ++i) comida.compor->RecibeEvento(ComporComidaPeces::EVENTO_USO, nullptr);
        EXPECT_EQ(comida.Palabra(0), c.despues);
        EXPECT_EQ(comida.Estado(), "<none>");
    }
}

struct CasoEstado {
    const char* clase;
    const char* definicion;
    int32_t cuenta;  // set into word 0 before the line is asked (-1: as configured)
    const char* linea;
};

// Status lines: counted items show count/limit, the shovel its uses, the blowtorch warns at 1
// and 0 charges, the pills only at exactly 1; the syringe's class text.
TEST(ComporObjetosInventario, StatusLinesAndClassTexts)
{
    Limites limites;
    const CasoEstado casos[] = {
        {"ComporBotiquin", "[ .CANT_DE_DOSIS 2 ]", -1, "\t9992/5"},
        {"ComporLataComida", "[ .NUMUNIDADES 3 ]", -1, "\t9993/4"},
        {"ComporAmpolla", "[ .NUMUNIDADES 2 ]", -1, "\t9992/2"},
        {"ComporPala", "[ ]", -1, "\t9993"},
        {"ComporSoplete", "[ ]", 3, "\t9993"},
        {"ComporSoplete", "[ ]", 2, "\t9992"},
        {"ComporSoplete", "[ ]", 1, "\t9001"},
        {"ComporSoplete", "[ ]", 0, "\t9000"},
        {"ComporNarcoticos", "[ ]", 2, "\t9992"},
        {"ComporNarcoticos", "[ ]", 1, "\t9001"},
        {"ComporNarcoticos", "[ ]", 0, "\t9990"},
        {"ComporCuchillo", "[ ]", -1, "<none>"},
        {"ComporEspejo", "[ ]", -1, "<none>"},
    };
    for (const CasoEstado& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + std::to_string(c.cuenta));
        Objeto o(c.clase, c.definicion);
        if (c.cuenta >= 0) SetPalabraObjeto(&o.dueno, 0, c.cuenta);
        EXPECT_EQ(o.Estado(), c.linea);
    }
    char nombre[64];
    std::memset(nombre, 'x', sizeof nombre);
    Objeto jeringuilla("ComporJeringuilla", "[ ]");
    EXPECT_STREQ(jeringuilla.compor->GetNombre(nombre), "CJering");
    Objeto pala("ComporPala", "[ ]");
    EXPECT_STREQ(pala.compor->GetNombre(nombre), "");
}

// A world that names one owner, so that a saved item finds it again on load.
class MundoDeUnDueno : public MundoGrabaCargaVacio {
public:
    MundoDeUnDueno() { PonMundoGrabaCarga(this); }
    ~MundoDeUnDueno() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b != nullptr ? "DUENO" : nullptr; }
    Bicho* BuscaBicho(const char* n) override { return std::string(n) == "DUENO" ? &dueno : nullptr; }
    Bicho dueno;
};

// The carried items in the behaviour-save fuzz target's table, from its row 21 on.
const char* const kClasesFuzz[] = {
    "ComporPistola",          "ComporRifle",      "ComporRifleFranco",  "ComporMetralleta",     "ComporArpon",
    "ComporGranadaGranadero", "ComporCargador",   "ComporJeringuilla",  "ComporLataComida",     "ComporBombaHumo",
    "ComporAmpolla",          "ComporSoplete",    "ComporNarcoticos",   "ComporPala",           "ComporComidaPeces",
    "ComporEspejo",           "ComporChichinabo", "ComporTrapo",        "ComporCuchillo",       "ComporTenazas",
    "ComporPrismaticos",      "ComporGanzua",     "ComporCajaGranadas", "ComporLlave",          "ComporTirachinas",
    "ComporEnigma",           "ComporDocsEnigma", "ComporSantoYSena",   "ComporRodillosEnigma", "ComporMapaInv",
};

struct CasoGrabacion {
    const char* clase;
    const char* definicion;
    size_t propios;  // bytes of the class's own fields
};

// Every class saved and loaded publishes the same kind and counters to its owner (the classes
// without counters leave the owner's saved kind as it is); a save cut anywhere fails the load and
// leaves the behaviour released; a counter out of range read back fails the same way.
TEST(ComporObjetosInventario, EverySavedItemLoadsBackAndPublishesTheSameCounters)
{
    Limites limites;
    const CasoGrabacion casos[] = {
        {"ComporPistola", "[ .ALEMANA 1 .NUMBALAS 6 .NUMUNIDADES 2 .ARMAJAPO 1 ]", 9},
        {"ComporRifle", "[ .ALEMANA 1 ]", 9},
        {"ComporRifleFranco", "[ .NUMBALAS 4 ]", 9},
        {"ComporMetralleta", "[ .ALEMANA 1 .NUMBALAS 20 ]", 9},
        {"ComporArpon", "[ ]", 9},
        {"ComporBazooka", "[ .NUMBALAS 2 ]", 9},
        {"ComporGranadaGranadero", "[ ]", 9},
        {"ComporCargador", "[ .NUMBALAS 7 .NUMUNIDADES 2 .TIPO_CARGADOR CARGADOR_ZETA ]", 12},
        {"ComporBotiquin", "[ .CANT_DE_DOSIS 3 ]", 4},
        {"ComporJeringuilla", "[ ]", 4},
        {"ComporLataComida", "[ .NUMUNIDADES 2 ]", 4},
        {"ComporBombaHumo", "[ .NUMUNIDADES 2 ]", 4},
        {"ComporAmpolla", "[ .NUMUNIDADES 2 ]", 8},
        {"ComporSoplete", "[ ]", 5},
        {"ComporNarcoticos", "[ .NUM_PASTILLAS 2 ]", 5},
        {"ComporPala", "[ .NUMDEUSOS 2 ]", 4},
        {"ComporComidaPeces", "[ .NUM_USOS 2 ]", 4},
        {"ComporEspejo", "[ ]", 4},
        {"ComporChichinabo", "[ .ID_CHICHINABO 4 ]", 4},
        {"ComporTrapo", "[ .NUMRETALES 30 .TIPO_TRAPOS RANGO_OFICIAL ]", 8},
        {"ComporCuchillo", "[ ]", 0},
        {"ComporTenazas", "[ ]", 0},
        {"ComporPrismaticos", "[ ]", 0},
        {"ComporGanzua", "[ ]", 0},
        {"ComporCajaGranadas", "[ ]", 0},
        {"ComporLlave", "[ ]", 0},
        {"ComporTirachinas", "[ ]", 0},
        {"ComporEnigma", "[ ]", 0},
        {"ComporDocsEnigma", "[ ]", 0},
        {"ComporSantoYSena", "[ ]", 0},
        {"ComporRodillosEnigma", "[ ]", 0},
        {"ComporMapaInv", "[ ]", 0},
    };
    for (const CasoGrabacion& c : casos) {
        SCOPED_TRACE(c.clase);
        MundoDeUnDueno mundo;
        std::unique_ptr<Compor> original(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_NE(original, nullptr);
        Definicion d(c.definicion);
        ASSERT_EQ(original->Inicializa(d.Raiz()), 0);
        Bicho primero;
        ASSERT_EQ(original->SetDueno(&primero), 0);
        const int32_t tipo = primero.GetTipoCompor();
        const uint32_t tamano = primero.GetTamanoDatosTipo();
        std::vector<int32_t> palabras;
        for (uint32_t w = 0; 4 * w + 4 <= tamano; ++w) palabras.push_back(GetPalabraObjeto(&primero, int32_t(w)));
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return original->Serializa(dir, f); });
        std::vector<uint8_t> nombre;
        {
            Bicho* b = &primero;
            nombre = GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return GrabaCargaBicho(dir, &b, f); });
        }
        EXPECT_EQ(bytes.size(), 1 + nombre.size() + c.propios);

        // The loaded owner holds the kind its own save kept.
        mundo.dueno.SetTipoCompor(tipo, nullptr);
        std::unique_ptr<Compor> leido(RegistroCompor::CreaPorNombre(c.clase));
        bool todo = false;
        ASSERT_EQ(
            CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return leido->Serializa(dir, f); }, bytes, &todo), 0);
        EXPECT_TRUE(todo);
        EXPECT_TRUE(leido->IsInicializado());
        EXPECT_EQ(leido->GetDueno(), &mundo.dueno);
        EXPECT_EQ(mundo.dueno.GetTipoCompor(), tipo);
        EXPECT_EQ(mundo.dueno.GetTamanoDatosTipo(), tamano);
        EXPECT_EQ(mundo.dueno.GetDatosTipo() != nullptr, !palabras.empty());
        for (size_t w = 0; w < palabras.size(); ++w) {
            EXPECT_EQ(GetPalabraObjeto(&mundo.dueno, int32_t(w)), palabras[w]) << "word " << w;
        }
        if (tipo == OBJ_PISTOLA) EXPECT_EQ(GetJaponesArma(&mundo.dueno), 1);
        leido->QuitaDueno();

        for (size_t corto = 1; corto < bytes.size(); ++corto) {
            std::vector<uint8_t> parte(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(corto));
            std::unique_ptr<Compor> c2(RegistroCompor::CreaPorNombre(c.clase));
            EXPECT_NE(CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return c2->Serializa(dir, f); }, parte), 0)
                << corto;
            EXPECT_FALSE(c2->IsInicializado()) << corto;
        }
        // A negative first counter read back is refused (the small item's identifier may be any).
        if (c.propios >= 4 && std::string(c.clase) != "ComporChichinabo" && std::string(c.clase) != "ComporEspejo" &&
            std::string(c.clase) != "ComporPala" && std::string(c.clase) != "ComporComidaPeces") {
            std::vector<uint8_t> malo = bytes;
            const size_t campo = 1 + nombre.size();
            malo[campo] = malo[campo + 1] = malo[campo + 2] = malo[campo + 3] = 0xFF;
            std::unique_ptr<Compor> c3(RegistroCompor::CreaPorNombre(c.clase));
            EXPECT_NE(CargaDeMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return c3->Serializa(dir, f); }, malo), 0);
            EXPECT_FALSE(c3->IsInicializado());
        }
        original->QuitaDueno();

        // The behaviour-save fuzz target's seed: the record of an unbound item (its first byte
        // picks the class, the carried items from 21 on; the kit and the bazooka have theirs).
        const auto fila = std::find_if(std::begin(kClasesFuzz), std::end(kClasesFuzz),
                                       [&](const char* n) { return std::string(n) == c.clase; });
        if (fila == std::end(kClasesFuzz)) continue;
        std::unique_ptr<Compor> suelto(RegistroCompor::CreaPorNombre(c.clase));
        ASSERT_EQ(suelto->Inicializa(d.Raiz()), 0);
        const std::vector<uint8_t> semilla =
            GrabaEnMemoria([&](int32_t dir, FlujoGrabaCarga* f) { return suelto->Serializa(dir, f); });
        std::string nombreSemilla = std::string("objeto_") + (c.clase + std::strlen("Compor"));
        for (char& letra : nombreSemilla) letra = char(std::tolower(static_cast<unsigned char>(letra)));
        EscribeSemillaFuzz("BRDL_SEMILLAS_COMPORES", nombreSemilla.c_str(),
                           21 + int32_t(fila - std::begin(kClasesFuzz)), semilla);
    }
}

// ---- Firearms and magazines -------------------------------------------------------------

struct CasoArma {
    const char* clase;
    const char* definicion;
    int32_t unidades, municion, japonesa;  // as configured
    int32_t unidadesEnMundo, municionEnMundo;  // after entering the world
};

// Ours are unlimited whatever else the definition says; the enemy's take "NUMBALAS" or the
// class's global count; the sniper rifle and the bazooka are always limited; the world entry cuts
// to the owner kind's limits and leaves the unlimited count alone.
TEST(ComporObjetosArmas, ConfigurationAndTheCutAtWorldEntry)
{
    Limites limites;
    const CasoArma casos[] = {
        {"ComporPistola", "[ .NUMUNIDADES 3 .ARMAJAPO 1 ]", 1, MUNICION_INFINITA, 0, 1, MUNICION_INFINITA},
        {"ComporPistola", "[ .ALEMANA 1 ]", 1, 8, 0, 1, 8},
        {"ComporPistola", "[ .ALEMANA 1 .NUMBALAS 40 .NUMUNIDADES 3 .ARMAJAPO 1 ]", 3, 40, 1, 2, 24},
        {"ComporPistola", "[ .ALEMANA 1 .NUMBALAS 0 .NUMUNIDADES 0 ]", 0, 0, 0, 1, 0},
        {"ComporRifle", "[ .ALEMANA 1 ]", 1, 5, 0, 1, 5},
        {"ComporRifle", "[ .ALEMANA 1 .ARMAJAPO 1 ]", 1, 5, 1, 1, 5},
        {"ComporRifle", "[ .ALEMANA 0 .NUMBALAS 3 ]", 1, MUNICION_INFINITA, 0, 1, MUNICION_INFINITA},
        {"ComporRifleFranco", "[ ]", 1, 3, 0, 1, 3},
        {"ComporRifleFranco", "[ .ALEMANA 0 .NUMBALAS 14 .ARMAJAPO 1 ]", 1, 14, 1, 1, 10},
        {"ComporMetralleta", "[ .ALEMANA 1 .ARMAJAPO 1 ]", 1, 32, 0, 1, 32},
        {"ComporMetralleta", "[ ]", 1, MUNICION_INFINITA, 0, 1, MUNICION_INFINITA},
        {"ComporArpon", "[ .ALEMANA 1 .NUMBALAS 9 .NUMUNIDADES 4 ]", 4, 9, 0, 2, 6},
        {"ComporBazooka", "[ ]", 1, 1, 0, 1, 1},
        {"ComporBazooka", "[ .ALEMANA 0 .NUMBALAS 6 .NUMUNIDADES 2 .ARMAJAPO 1 ]", 2, 6, 0, 1, 4},
        {"ComporGranadaGranadero", "[ .ALEMANA 1 .NUMBALAS 3 ]", 1, MUNICION_INFINITA, 0, 1, MUNICION_INFINITA},
    };
    for (const CasoArma& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + c.definicion);
        Objeto o(c.clase, c.definicion);
        EXPECT_EQ(o.Palabra(0), c.unidades);
        EXPECT_EQ(o.Palabra(1), c.municion);
        EXPECT_EQ(GetJaponesArma(&o.dueno), c.japonesa);
        o.compor->PostActualiza();
        EXPECT_EQ(o.Palabra(0), c.unidadesEnMundo);
        EXPECT_EQ(o.Palabra(1), c.municionEnMundo);
        if (c.municion == MUNICION_INFINITA) {
            EXPECT_FALSE(IsArmaConMunicionLimitada(&o.dueno));
            EXPECT_EQ(o.Estado(), "<none>");
        } else if (o.dueno.GetTipoCompor() != OBJ_GRANADA_GRANADERO) {
            EXPECT_TRUE(IsArmaConMunicionLimitada(&o.dueno));
        }
    }
}

TEST(ComporObjetosArmas, StatusLinesWarnAtNoShotsLeft)
{
    Limites limites;
    struct Caso {
        const char* clase;
        int32_t municion;
        const char* linea;
    };
    const Caso casos[] = {
        {"ComporPistola", 5, "\t9995\t999/24 \t9991/2"},
        {"ComporPistola", 0, "\t9000\t999/24 \t9991/2"},
        {"ComporRifle", 3, "\t9993\t999/30        \t9991/2"},
        {"ComporRifleFranco", 0, "\t9000\t999/10        \t9991/1"},
        {"ComporMetralleta", 12, "\t99912\t999/64     \t9991/2"},
        {"ComporArpon", 0, "\t9991/2     \t9000\t999/6"},
        {"ComporBazooka", 1, "\t9991/1     \t9991\t999/4      "},
        {"ComporGranadaGranadero", 1, "<none>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clase) + " " + std::to_string(c.municion));
        Objeto o(c.clase, "[ .ALEMANA 1 ]");
        SetPalabraObjeto(&o.dueno, 1, c.municion);
        EXPECT_EQ(o.Estado(), c.linea);
    }
}

// The magazine's type by its text, letter case ignored; any other text feeds the pistol.
TEST(ComporObjetosArmas, MagazineTypesAndStatus)
{
    Limites limites;
    struct Caso {
        const char* definicion;
        int32_t balas, unidades, tipo;
        const char* linea;
    };
    const Caso casos[] = {
        {"[ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ]", 8, 1, 1, "\t9998/24"},
        {"[ .NUMBALAS 4 .NUMUNIDADES 2 .TIPO_CARGADOR cargador_rifle ]", 4, 2, 2, "\t9994/10"},
        {"[ .TIPO_CARGADOR CARGADOR_RIFLECORTO ]", 0, 1, 3, "\t9990/30"},
        {"[ .NUMBALAS 32 .TIPO_CARGADOR CARGADOR_ZETA ]", 32, 1, 4, "\t99932/64"},
        {"[ .NUMBALAS 2 .TIPO_CARGADOR CARGADOR_ARPON ]", 2, 1, 5, "\t9992/6"},
        {"[ .NUMBALAS 1 .TIPO_CARGADOR CARGADOR_BAZOOKA ]", 1, 1, 7, "\t9991/4"},
        {"[ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_LANZALLAMAS ]", 8, 1, 1, "\t9998/24"},
        {"[ .NUMBALAS 8 ]", 8, 1, 1, "\t9998/24"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.definicion);
        Objeto o("ComporCargador", c.definicion);
        EXPECT_EQ(o.Palabra(0), c.balas);
        EXPECT_EQ(o.Palabra(1), c.unidades);
        EXPECT_EQ(o.Palabra(2), c.tipo);
        o.compor->PostActualiza();  // magazines are never cut
        EXPECT_EQ(o.Palabra(0), c.balas);
        EXPECT_EQ(o.Estado(), c.linea);
    }
}

// A magazine merges into its pistol through the published records: the pistol takes its shots.
TEST(ComporObjetosArmas, AMagazineMergesIntoThePistolThroughTheirRecords)
{
    Limites limites;
    Objeto pistola("ComporPistola", "[ .ALEMANA 1 .NUMBALAS 5 ]");
    Objeto cargador("ComporCargador", "[ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ]");
    Objeto zeta("ComporCargador", "[ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_ZETA ]");
    EXPECT_TRUE(PuedenFusionarseObjetos(&cargador.dueno, &pistola.dueno));
    EXPECT_FALSE(PuedenFusionarseObjetos(&zeta.dueno, &pistola.dueno));
    CargaArmaConCargador(&pistola.dueno, &cargador.dueno);
    EXPECT_EQ(GetMunicionObjeto(&pistola.dueno), 13);
    EXPECT_EQ(static_cast<ComporPistola*>(pistola.compor.get())->registro.municion, 13);
    // An unlimited pistol takes nothing.
    Objeto nuestra("ComporPistola", "[ ]");
    EXPECT_FALSE(PuedenFusionarseObjetos(&cargador.dueno, &nuestra.dueno));
}

}  // namespace
