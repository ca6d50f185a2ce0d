// The demo mission's logic in the running mission: what its data does from the first tick, its
// inactive rules, its character lists, the bonus pieces against the collection book, and a saved
// game read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mision/RutasVehiculosMision.h"
#include "Juego/Mision/PartesMision.h"
#include "IntendenciaPrueba.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/Dificultad.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"
#include "data/TablaTextos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_mision;

// Brings a character down with one killing impact from `fuente` and runs its health until it lies
// dead: at least five ticks, and while it falls (a character with a logical posture plays its
// death animation first).
void Abate(GestorMuerte& salud, Bicho* bicho, Bicho* fuente)
{
    if (salud.dueno != bicho) {
        salud.Inicializa(nullptr, 1);
        salud.SetDueno(bicho);
    }
    DescImpacto d;
    d.Inicializa(0);
    d.clase = 2;
    ImpactoBicho i;
    i.descriptor = &d;
    i.fuente = fuente;
    salud.RecibeImpacto(i);
    for (int t = 0; t < 5 || (t < 200 && salud.estado == SALUD_MURIENDO); ++t) salud.Actualiza();
}

// The demo mission's own collectible, without its behaviour: no piece of the world but the test's.
constexpr const char* kColeccionableDemo = ".COMPORTAMIENTO ( ComporChichinabo [ .ID_CHICHINABO 3 ] )";

// The demo mission's text with its collection book replaced by one page of n pieces (numbered 0
// to n - 1), or taken out when n is negative; the demo's own collectible is no piece.
std::string ConLibro(std::string texto, int32_t n)
{
    if (const size_t c = texto.find(kColeccionableDemo); c != std::string::npos)
        texto.erase(c, std::strlen(kColeccionableDemo));
    const size_t i = texto.find(".COLECCIONARIO [");
    EXPECT_NE(i, std::string::npos);
    if (i == std::string::npos) return texto;
    size_t j = i, abiertos = 0;
    for (; j < texto.size(); ++j) {
        if (texto[j] == '[') ++abiertos;
        if (texto[j] == ']' && --abiertos == 0) break;
    }
    std::string libro;
    if (n >= 0) {
        libro = ".COLECCIONARIO [ .FICHERO_GRAFICOS COLECCION_DEMO.GRL .PAGINAS ( [ .TROZOS (";
        for (int32_t k = 0; k < n; ++k) libro += " [ .ID " + std::to_string(k) + " .BITMAP PIEZA_A ]";
        libro += " ) ] ) ]";
    }
    return texto.replace(i, j + 1 - i, libro);
}

class IntendenciaDemo : public EntornoMision {
protected:
    void SetUp() override
    {
        InicializaRegistrosClases();
        EntornoMision::SetUp();
    }
    void TearDown() override
    {
        InstalacionJuego::RetiraMision(&mision);
        EntornoMision::TearDown();
    }
    Intendencia& Logica() { return *g_Mundo->Gestores().GetIntendencia().get(); }
    PoligonoMapa* Suelo(const char* escenario, float x, float y, float z = 0.0f)
    {
        GeometriaEscenario* g = g_Mundo->GetGeometriaEscenarioPorNombre(escenario);
        return g ? g->GetPoligonoBajoPunto(x, y, z) : nullptr;
    }
    // The data checksum's input: the world's saved block.
    std::vector<uint8_t> BloqueMundo()
    {
        FlujoEscrituraMemoria w(1 << 20, 1 << 19);
        EXPECT_TRUE(g_Mundo->GrabaCargaBloque(GRABA, &w));
        uint32_t n = 0;
        const uint8_t* p = w.GetDatos(n);
        return std::vector<uint8_t>(p, p + n);
    }
};

TEST_F(IntendenciaDemo, TheFordIsClosedAndTheTransferMarkedFromTheLoadOn)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_TRUE(g_Mundo->Gestores().GetIntendencia());
    EXPECT_TRUE(Logica().IsCargada());
    PoligonoMapa* vado = Suelo("EXTERIOR", 625, 1329);
    ASSERT_NE(vado, nullptr);
    EXPECT_EQ(vado->tipoTerreno, TERRENO_ORILLA);
    EXPECT_EQ(vado->flags & POLIGONO_TRANSITABLE, 0u);
    PoligonoMapa* umbral = Suelo("EXTERIOR", 1835, 1765);
    ASSERT_NE(umbral, nullptr);
    EXPECT_NE(umbral->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
    // Both stay so after the first tick.
    g_Mundo->Actualiza();
    EXPECT_EQ(vado->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_NE(umbral->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
}

TEST_F(IntendenciaDemo, TheDemosRulesAreReadWholeAndActive)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    std::vector<std::string> activas;
    for (int32_t i = 0; i < Logica().GetReglas()->GetNumReglas(); ++i)
        if (const Regla* r = Logica().GetReglas()->GetRegla(i); r->IsActiva()) activas.push_back(r->GetNombre());
    EXPECT_EQ(activas, (std::vector<std::string>{"ALEMANES_CAIDOS", "COMANDO_CAIDO", "OBJETIVO_ALCANZADO",
                                                 "ESCUADRA_EN_PUENTE", "INTRUSO_EN_GARITA", "ALARMA_OIDA"}));
    EXPECT_TRUE(Logica().GetPartesOmitidas().empty());
}

TEST_F(IntendenciaDemo, TheDemoHasNoMissionTypeAndLoadsWithEachCode)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_NE(Logica().GetLogica(), nullptr);
    EXPECT_EQ(Logica().GetLogica()->GetTipo(), LOGICA_NINGUNA);
    EXPECT_FALSE(Logica().GetLogica()->IsConfigurada());
    mision.Descarga();
    // Every code of the table makes its own class; a type whose keys the demo lacks fails its
    // read, which does not fail the mission.
    for (int32_t n = 0; n < NUM_TIPOS_LOGICA_MISION; ++n) {
        const std::string codigo = GetCodigoLogicaMision(n);
        EscribeMision("TIPO", Cambia(".LOCAL [ .MISION NINGUNA ]", ".LOCAL [ .MISION " + codigo + " ]"));
        ASSERT_EQ(mision.Carga("DEMO", "TIPO"), 0) << codigo;
        ASSERT_NE(Logica().GetLogica(), nullptr) << codigo;
        EXPECT_EQ(Logica().GetLogica()->GetTipo(), n) << codigo;
        EXPECT_EQ(Logica().GetLogica()->IsConfigurada(), n != LOGICA_NINGUNA) << codigo;
        mision.Descarga();
    }
}

TEST_F(IntendenciaDemo, TheTablesObjectivesAndListsOfTheDemo)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    Intendencia& i = Logica();
    EXPECT_EQ(i.GetFlags()->GetIndiceFlag("ALARMA_DADA"), 1);
    const VariablesMision& v = *i.GetVariables();
    EXPECT_EQ(v.GetIndiceVariable("contrasena"), 2);
    EXPECT_EQ(i.GetZonas()->BuscaIndice("vado"), 0);
    // The objectives and the clue have their texts in the mission's string table.
    for (const char* item : {"DMO1", "DMO2", "DMP1"}) {
        const int32_t k = i.GetInfo()->GetIndiceInfo(item);
        ASSERT_GE(k, 0) << item;
        int32_t falta = 0;
        g_TablaTextosMision->GetTextoNombre(item, &falta);
        EXPECT_EQ(falta, 0) << item;
    }
    EXPECT_EQ(i.GetInfo()->GetItem(0)->visible, 1);
    EXPECT_TRUE(i.HayEventoFinal());
    EXPECT_TRUE(i.IsAlarmaAlVerAliado());
    // The lists bind on the first tick and count the living soldiers they name.
    int32_t guardias = 0;
    for (const char* g : {"Guardia1", "Guardia2", "Guardia3", "Centinela"}) guardias += g_Mundo->BuscaBicho(g) ? 1 : 0;
    ListasBichos& listas = *i.GetListas();
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("guardias"))->CuentaVivos(false), 0);
    g_Mundo->Actualiza();
    EXPECT_TRUE(i.IsPrimerTickHecho());
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("escuadra"))->CuentaVivos(false), 4);
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("guardias"))->CuentaVivos(false), guardias);
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("guardias"))->cuentaVivos, 4);
    // Every soldier's behaviour publishes the soldier's kind: the list of all German soldiers
    // holds each of them, the river patrol's three and the four at their posts and orders included.
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("todos_los_alemanes"))->GetNumMiembros(),
              guardias + (g_Mundo->BuscaBicho("CentinelaPuente") ? 1 : 0) + 3 + 4);
    // The sequence bound to "VADO" shows the clue and the ford as an escape zone.
    EXPECT_TRUE(i.LanzaEvento(EmpaquetaCodigo("VADO")));
    EXPECT_EQ(i.GetInfo()->GetItem(i.GetInfo()->GetIndiceInfo("DMP1"))->visible, 1);
    ASSERT_EQ(i.GetZonasMarcadas()->pares.size(), 1u);
    EXPECT_EQ(i.GetZonasMarcadas()->pares[0].zona, 0);
    // The walking cursor reads it: the ford's sandbar lies in an escape zone, the meadow does not.
    PoligonoMapa* vado = Suelo("EXTERIOR", 625.0f, 1329.0f, -45.0f);
    ASSERT_NE(vado, nullptr);
    EXPECT_TRUE(IsEnZonaEscape(vado));
    EXPECT_FALSE(IsEnZonaEscape(Suelo("EXTERIOR", 1300.0f, 900.0f)));
}

TEST_F(IntendenciaDemo, BonusPiecesAreCheckedAgainstTheCollectionBook)
{
    const struct {
        const char* caso;
        int32_t libro;  // -1: no book
        std::vector<int32_t> numeros;
        bool habilitadas;
        int32_t piezas;
    } casos[] = {
        {"numbered 0, 1, 2", 3, {2, 0, 1}, true, 3},
        {"numbered 0, 1, 3", 3, {0, 1, 3}, false, 3},
        {"the book shows another count", 2, {0, 1, 2}, false, 3},
        {"no book", -1, {0, 1, 2}, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EscribeMision("PIEZAS", ConLibro(textoDemo, c.libro));
        ASSERT_EQ(mision.Carga("DEMO", "PIEZAS"), 0);
        InstalacionJuego::PublicaMision(&mision);
        std::vector<int32_t> numeros = c.numeros;
        for (size_t k = 0; k < numeros.size(); ++k) {
            auto* b = new Bicho;
            ASSERT_EQ(b->Crea(("Pieza" + std::to_string(k)).c_str(), "NEUTRAL", "", nullptr), 0);
            b->SetTipoCompor(TIPO_CHICHINABO, &numeros[k]);
            ASSERT_TRUE(g_Mundo->AnadeBicho(b));
        }
        g_Mundo->AplicaOperacionesListas();
        GestorChichinabos& g = *Logica().GetPiezas();
        g.Inicia();
        EXPECT_EQ(g.habilitado != 0, c.habilitadas);
        EXPECT_EQ(g.numPiezas, c.piezas);
        InstalacionJuego::PublicaMision(nullptr);
        mision.Descarga();
    }
}

TEST_F(IntendenciaDemo, CollectingEveryPieceSetsTheFlagOnce)
{
    EscribeMision("PIEZAS",
                  ConLibro(Cambia(".EVENTO_CHEAT_FINAL FIN1", ".EVENTO_CHEAT_FINAL FIN1 .GESTOR_CHICHINABOS [ "
                                                              ".FLAG_TODOS_CONSEGUIDOS OBJETIVO_CUMPLIDO ]"),
                           2));
    ASSERT_EQ(mision.Carga("DEMO", "PIEZAS"), 0);
    InstalacionJuego::PublicaMision(&mision);
    int32_t numeros[2] = {1, 0};
    for (int32_t k = 0; k < 2; ++k) {
        auto* b = new Bicho;
        ASSERT_EQ(b->Crea(("Pieza" + std::to_string(k)).c_str(), "NEUTRAL", "", nullptr), 0);
        b->SetTipoCompor(TIPO_CHICHINABO, &numeros[k]);
        ASSERT_TRUE(g_Mundo->AnadeBicho(b));
    }
    g_Mundo->AplicaOperacionesListas();
    g_Mundo->Actualiza();  // the first tick counts the pieces
    Intendencia& i = Logica();
    GestorChichinabos& g = *i.GetPiezas();
    ASSERT_TRUE(g.HayPiezas());
    i.RecogePieza(1);
    i.RecogePieza(1);
    EXPECT_EQ(g.GetNumRecogidas(), 1);
    EXPECT_EQ(g.IsRecogida(1), 1);
    EXPECT_EQ(i.GetFlags()->GetValor(0), 0);
    i.RecogePieza(5);  // no such piece
    i.RecogePieza(0);
    EXPECT_TRUE(g.IsCompleta());
    EXPECT_EQ(i.GetFlags()->GetValor(0), 1);
}

TEST_F(IntendenciaDemo, ASavedGameReadsBackTheMissionLogicWithoutItsFirstTick)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    for (int32_t t = 0; t < 3; ++t) g_Mundo->Actualiza();
    Logica().GetFlags()->SetFlag("ALARMA_DADA", 1);
    ASSERT_EQ(mision.GrabaPartida("OUTPUT\\INTENDENCIA.SAV"), 0);
    CuentaUnaCarga();
    const std::vector<uint8_t> antes = BloqueMundo();
    ASSERT_EQ(mision.CargaPartida("OUTPUT\\INTENDENCIA.SAV"), 0);
    ASSERT_TRUE(g_Mundo->Gestores().GetIntendencia());
    Intendencia& i = Logica();
    EXPECT_TRUE(i.IsPrimerTickHecho());
    EXPECT_EQ(i.GetFlags()->GetValor(1), 1);
    // The lists were bound again by name.
    ListasBichos& listas = *i.GetListas();
    EXPECT_EQ(listas.GetLista(listas.GetIndiceLista("escuadra"))->CuentaVivos(false), 4);
    // The ford is still closed: the record of polygon changes was written back.
    PoligonoMapa* vado = Suelo("EXTERIOR", 625, 1329);
    ASSERT_NE(vado, nullptr);
    EXPECT_EQ(vado->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_EQ(BloqueMundo(), antes);
}

// Characters, suits and the scene's moves reach the running mission logic through the faces the
// game installs; without a running mission they find nothing.
TEST_F(IntendenciaDemo, TheFacesOfTheGameReachTheRunningMissionLogic)
{
    PoligonoMapa sinMundo;
    EXPECT_FALSE(IsPoligonoEnZonaIntendencia(0, &sinMundo));
    EXPECT_EQ(BuscaZonaIntendencia("vado"), -1);
    EXPECT_EQ(GetIntendenciaEnCurso(), nullptr);

    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    g_Mundo->Actualiza();
    Intendencia& i = Logica();
    EXPECT_EQ(GetIntendenciaEnCurso(), &i);
    EXPECT_EQ(BuscaZonaIntendencia("VADO"), 0);
    EXPECT_EQ(BuscaZonaIntendencia("muelle"), -1);
    PoligonoMapa* vado = Suelo("EXTERIOR", 625, 1329);
    PoligonoMapa* umbral = Suelo("EXTERIOR", 1835, 1765);
    ASSERT_NE(vado, nullptr);
    ASSERT_NE(umbral, nullptr);
    EXPECT_TRUE(IsPoligonoEnZonaIntendencia(0, vado));
    EXPECT_FALSE(IsPoligonoEnZonaIntendencia(0, umbral));
    EXPECT_FALSE(IsPoligonoEnZonaIntendencia(1, vado));
    // A bicho is in a map zone when its floor is.
    Bicho enVado;
    enVado.SetPoligono(vado);
    Bicho enUmbral;
    enUmbral.SetPoligono(umbral);
    EXPECT_TRUE(IsBichoEnZonaMapa(&enVado, 0));
    EXPECT_FALSE(IsBichoEnZonaMapa(&enVado, 1));
    EXPECT_FALSE(IsBichoEnZonaMapa(&enUmbral, 0));
    // A bicho's mission event runs the sequence bound to it.
    const int32_t pista = i.GetInfo()->GetIndiceInfo("DMP1");
    EXPECT_EQ(i.GetInfo()->GetItem(pista)->visible, 0);
    GetIntendenciaEnCurso()->LanzaEvento(EmpaquetaCodigo("VADO"));
    EXPECT_EQ(i.GetInfo()->GetItem(pista)->visible, 1);
    // A guard's death, told twice by its health, lowers the guards' live count once.
    Bicho* guardia = nullptr;
    for (const char* g : {"Guardia1", "Guardia2", "Guardia3", "Centinela"})
        if (!guardia) guardia = g_Mundo->BuscaBicho(g);
    ASSERT_NE(guardia, nullptr);
    ListasBichos& listas = *i.GetListas();
    const ListaBichos* guardias = listas.GetLista(listas.GetIndiceLista("guardias"));
    const int32_t vivos = guardias->cuentaVivos;
    // It leaves the world's collision list as it falls.
    InterfazEntidadesMundo& entidades = *g_Mundo->GetEntidades();
    ASSERT_NE(entidades.GetBitsListas(guardia) & LISTA_CHOC, 0);
    GestorMuerte salud;
    Abate(salud, guardia, nullptr);
    Abate(salud, guardia, nullptr);
    EXPECT_EQ(guardias->cuentaVivos, vivos - 1);
    EXPECT_EQ(entidades.GetBitsListas(guardia) & LISTA_CHOC, 0);
}

int32_t g_dificultadSalud = 1;

// A character's health tells the running mission logic of every hit that has a source and of the
// death; an ally on easy difficulty and the dog, who can still be revived, are not reported dead.
TEST_F(IntendenciaDemo, AHealthTellsTheRunningMissionLogicOfHitsAndDeaths)
{
    prueba_intendencia::PartesPrueba partes;
    PonFuncionDificultad([] { return g_dificultadSalud; });
    g_dificultadSalud = 1;
    Bicho suelto;
    suelto.SetBandoActual(BANDO_ALEMAN);
    suelto.SetBandoDefinido(BANDO_ALEMAN);
    GestorMuerte sinMision;
    Abate(sinMision, &suelto, &suelto);
    EXPECT_EQ(sinMision.estado, SALUD_MUERTO) << "nothing to tell without a running mission";

    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    g_Mundo->Actualiza();
    Bicho atacante;
    Bicho guardia;
    guardia.SetBandoActual(BANDO_ALEMAN);
    guardia.SetBandoDefinido(BANDO_ALEMAN);
    guardia.SetVidaMaxima(1000);
    GestorMuerte salud;
    salud.Inicializa(nullptr, 1);
    salud.SetDueno(&guardia);
    const EstadisticasMision& e = *GetIntendenciaEnCurso()->GetEstadisticas();
    const uint32_t impactos0 = e.GetImpactosRecibidos(EstadisticasMision::CAT_ALEMAN);
    const uint32_t muertes0 = e.GetMuertes(EstadisticasMision::CAT_ALEMAN);
    auto impactos = [&] { return int32_t(e.GetImpactosRecibidos(EstadisticasMision::CAT_ALEMAN) - impactos0); };
    auto muertes = [&] { return int32_t(e.GetMuertes(EstadisticasMision::CAT_ALEMAN) - muertes0); };
    DescImpacto rasguno;
    rasguno.Inicializa(0);
    rasguno.clase = 0;
    rasguno.dano = 10;
    ImpactoBicho impacto;
    impacto.descriptor = &rasguno;
    salud.RecibeImpacto(impacto);
    EXPECT_EQ(impactos(), 0) << "a hit without a source is not counted";
    impacto.fuente = &atacante;
    salud.RecibeImpacto(impacto);
    EXPECT_EQ(impactos(), 1);
    for (int t = 0; t < 5; ++t) salud.Actualiza();
    ASSERT_EQ(salud.estado, SALUD_NORMAL);
    Abate(salud, &guardia, &atacante);
    EXPECT_EQ(impactos(), 2);
    EXPECT_EQ(muertes(), 1);
    // A further impact on the fallen body is neither counted nor a second death.
    salud.RecibeImpacto(impacto);
    for (int t = 0; t < 5; ++t) salud.Actualiza();
    EXPECT_EQ(impactos(), 2);
    EXPECT_EQ(muertes(), 1);

    struct Caso {
        int32_t dificultad;
        bool perro;
        bool informada;
    };
    for (const Caso c : {Caso{0, false, false}, Caso{1, false, true}, Caso{2, true, false}}) {
        g_dificultadSalud = c.dificultad;
        static Bicho* s_perro = nullptr;
        Bicho aliado;
        aliado.SetBandoActual(BANDO_ALIADO);
        aliado.SetBandoDefinido(BANDO_ALIADO);
        s_perro = c.perro ? &aliado : nullptr;
        RellenaPlantilla([](const char* n, int32_t) { return std::strcmp(n, "BRUNDO") == 0 ? s_perro : nullptr; });
        const uint32_t antes = e.GetMuertes(EstadisticasMision::CAT_ALIADO);
        GestorMuerte g;
        Abate(g, &aliado, &atacante);
        EXPECT_EQ(g.estado, SALUD_MUERTO);
        EXPECT_EQ(e.GetMuertes(EstadisticasMision::CAT_ALIADO) - antes, c.informada ? 1u : 0u) << c.dificultad;
        VaciaPlantilla();
    }
    // An ally of the world revived on easy difficulty is back in the collision list.
    g_dificultadSalud = 0;
    Bicho* aliado = nullptr;
    for (const char* g : {"Guardia1", "Guardia2", "Guardia3", "Centinela"})
        if (!aliado) aliado = g_Mundo->BuscaBicho(g);
    ASSERT_NE(aliado, nullptr);
    aliado->SetBandoActual(BANDO_ALIADO);
    aliado->SetBandoDefinido(BANDO_ALIADO);
    InterfazEntidadesMundo& entidades = *g_Mundo->GetEntidades();
    ASSERT_NE(entidades.GetBitsListas(aliado) & LISTA_CHOC, 0);
    GestorMuerte revivido;
    Abate(revivido, aliado, &atacante);
    ASSERT_EQ(revivido.estado, SALUD_MUERTO);
    EXPECT_EQ(entidades.GetBitsListas(aliado) & LISTA_CHOC, 0);
    revivido.RecibeEvento(EVENTO_REVIVE, nullptr);
    EXPECT_EQ(revivido.estado, SALUD_NORMAL);
    EXPECT_NE(entidades.GetBitsListas(aliado) & LISTA_CHOC, 0);
    PonFuncionDificultad(nullptr);
}

}  // namespace
