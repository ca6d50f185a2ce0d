// The world tick on the demo mission's world: the order of its steps, what it skips, deletions and
// additions that wait for the end of the tick, impacts, highlights and the position trace.
#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/MundoTickPrueba.h"
#include "Juego/Navegacion/RecorridoMapa.h"

namespace {

using namespace prueba_tick;

std::vector<std::string> ConPrefijo(const Registro& r, const std::string& prefijo)
{
    std::vector<std::string> v;
    for (const std::string& s : r)
        if (s.rfind(prefijo, 0) == 0) v.push_back(s);
    return v;
}

std::string Junta(const Registro& r)
{
    std::string s;
    for (const std::string& e : r) s += e + " ";
    return s;
}

Registro SinSiluetas(const Registro& r)
{
    Registro v;
    for (const std::string& s : r)
        if (s.rfind("silueta:", 0) != 0) v.push_back(s);
    return v;
}

TEST_F(MundoTick, RunsEveryStepInItsOrder)
{
    PonActores();
    PonMiembros();
    // The demo's patrol would start its walk on the invasion map, here a token: it has no walker.
    if (auto* patrulla = dynamic_cast<EntePatrulla*>(mundo->BuscaEnte("PATRULLA_RIO"))) patrulla->recorridoMapa.reset();
    mundo->AnadeEnte(new EnteRegistrado(registro));
    mundo->Efectos().GetEfectosGraficos().AnadePropio(new EfectoRegistrado(registro, 5));
    Ficha(mundo->Efectos().GetImpactos());
    PonOperacionesImpacto(&impactos);
    // One bicho deleted while the tick runs.
    actores[TICK_RESERVAS].accion = [](Mundo& m) { m.BorraBicho(m.BuscaBicho("Guardia2")); };
    serviciosMundo.grabando = true;
    // The load filled the roster from the world: Comando holds slot 1.
    Mundo::SetReintentoFlas(true);

    mundo->Actualiza();

    const Registro esperado = {
        "mascaras",
        "visores",
        "zonasAlarma",
        "avisosZona",
        "escenarios",
        "ruidos",
        "ruidosEscenario",
        "sonidoFisico",
        "ejecuciones",
        "cables",
        "luces",
        "vistaCompartida",
        "bicho",
        "gruposVista",
        "reservas",
        "ente",
        "efecto",
        "impacto",
        "efectosAnimados",
        "gruposScript",
        "particulas",
        "sonidosAmbiente",
        "paredesRompibles",
        "eventosDestruccion",
        "atropello",
        "explosiones",
        "relaciones",
        "vistaEnemigo",
        "temporizadores",
        "detectores",
        "mapaInvasion",
        "objetosEfecto",
        "tramosPared",
        "recogeAvistamientos",
        "avistamientos",
        // At the end: the deleted bicho leaves FLAE (its highlight stepped out) and is deleted.
        "silueta:Guardia2",
        "borra:Guardia2",
        "silueta:COMANDO",
        "silueta:ESPIA",
        "silueta:RATERO",
        // The building's ladder and the access point it made flash to show where to climb.
        "silueta:ED_EscalaEdificio",
        "silueta:EscalaEdificio",
    };
    EXPECT_EQ(Junta(Plegado(registro)), Junta(esperado));
    // The roster's filled slots give a trace line each, after the tick's steps; the dog gives none.
    ASSERT_EQ(serviciosMundo.trazas.size(), 3u);
    EXPECT_EQ(serviciosMundo.trazas[0], "     IdAliado::ID_COMANDO 1470.00 900.00  0.00\r\n");
    EXPECT_EQ(serviciosMundo.trazas[1], "       IdAliado::ID_ESPIA 1415.00 880.00  0.00\r\n");
    EXPECT_EQ(serviciosMundo.trazas[2], "      IdAliado::ID_RATERO 1400.00 925.00  0.00\r\n");
}

TEST_F(MundoTick, SkipsTheStepsOfAbsentMembers)
{
    PonActores();
    mundo->Actualiza();
    // Only the steps that need no member of their own run: the viewers, the scenarios, the shared
    // vision, the bichos, the explosions pass, the pairings and the timed items of the scenario
    // views; and the enemy view's, as every mission makes its vision-cone display.
    const Registro esperado = {"visores",     "escenarios", "vistaCompartida", "bicho",         "gruposVista",
                               "explosiones", "relaciones", "vistaEnemigo",    "temporizadores"};
    EXPECT_EQ(Plegado(SinSiluetas(registro)), esperado);
}

TEST_F(MundoTick, DeletionsAndAdditionsWaitForTheEndOfTheTick)
{
    PonActores();
    const auto ejec = [](Mundo& m) { return m.Listas().GetListaEjec().GetElementos().GetCuenta(); };
    const int32_t antes = ejec(*mundo);
    int32_t grabadores = 0;
    for (NodoAnillo* n = mundo->Listas().GetListaEjec().GetElementos().GetPrimero();
         n != mundo->Listas().GetListaEjec().GetElementos().GetCabeza(); n = n->siguiente)
        if (dynamic_cast<prueba_tick::ComporTick*>(CLista<Bicho*>::Valor(n)->GetCompor()) != nullptr) ++grabadores;
    // Before the bichos move: one is deleted and a new one read into EJEC.
    actores[TICK_VISTA_COMPARTIDA].accion = [](Mundo& m) {
        m.BorraBicho(m.BuscaBicho("Guardia1"));
        static prueba_escenarios::Datos nuevo(
            "[ .BICHOS ( [ .TOKEN Nuevo .POS [ .ESC EXTERIOR .XYZ ( 1234 900 0 ) ] "
            ".ANIMADOR ( Animador2d [ .GRAFICO CAJA ] ) .COMPORTAMIENTO ( ComporUsuario [ ] ) "
            ".LISTAS ( EJEC ) ] ) ]");
        m.LeeBichos(nuevo.Hijo("BICHOS"), nullptr);
    };
    mundo->Actualiza();
    // The deleted bicho was still updated (x 900); the new one was not; each shows at the end.
    const std::vector<float>& x = partesTick.actualizados;
    EXPECT_EQ(int32_t(x.size()), grabadores);
    EXPECT_NE(std::find(x.begin(), x.end(), 900.0f), x.end());
    EXPECT_EQ(std::find(x.begin(), x.end(), 1234.0f), x.end());
    EXPECT_EQ(mundo->BuscaBicho("Guardia1"), nullptr);
    EXPECT_NE(mundo->BuscaBicho("Nuevo"), nullptr);
    EXPECT_EQ(ejec(*mundo), antes);
    EXPECT_EQ(ConPrefijo(registro, "borra:"), std::vector<std::string>{"borra:Guardia1"});

    actores[TICK_VISTA_COMPARTIDA].accion = nullptr;
    partesTick.actualizados.clear();
    mundo->Actualiza();
    EXPECT_NE(std::find(x.begin(), x.end(), 1234.0f), x.end());
    EXPECT_EQ(std::find(x.begin(), x.end(), 900.0f), x.end());
}

TEST_F(MundoTick, ABichoReadInsideACarrierIsCarriedByIt)
{
    // A carrier with carried items takes what its entry holds; one without them (and no cabin)
    // cannot, and its entry fails with nothing of it left in the world.
    const struct {
        const char* portador;
        const char* portado;
        const char* claves;
        bool lleva;
    } casos[] = {{"Arcon", "ArconDentro", ".CONTENEDOR 1", true}, {"Piedra", "PiedraDentro", "", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.portador);
        const std::string texto =
            std::string("[ .BICHOS ( [ .TOKEN ") + c.portador +
            " .POS [ .ESC EXTERIOR .XYZ ( 1200 900 0 ) ] .ANIMADOR ( Animador2d [ .GRAFICO CAJA ] ) " + c.claves +
            " .BICHOS ( [ .TOKEN " + c.portado +
            " .POS [ .ESC EXTERIOR .XYZ ( 1200 900 0 ) ] .ANIMADOR ( Animador2d [ .GRAFICO CAJA ] ) "
            "] ) ] ) ]";
        prueba_escenarios::Datos datos(texto);
        EXPECT_EQ(mundo->LeeBichos(datos.Hijo("BICHOS"), nullptr), c.lleva);
        mundo->Actualiza();
        Bicho* portador = mundo->BuscaBicho(c.portador);
        Bicho* portado = mundo->BuscaBicho(c.portado);
        ASSERT_EQ(portador != nullptr, c.lleva);
        ASSERT_EQ(portado != nullptr, c.lleva);
        if (!c.lleva) continue;
        ASSERT_NE(portador->GetObjetosPortados(), nullptr);
        EXPECT_NE(portador->GetObjetosPortados()->BuscaEntrada(portado), nullptr);
    }
}

TEST_F(MundoTick, RebuildsTheCollisionGridsBeforeTheBichosMove)
{
    PonActores();
    // The shared-vision step empties the exterior's grid behind the tick's back; the bichos must
    // find it full.
    actores[TICK_VISTA_COMPARTIDA].accion = [](Mundo& m) {
        for (int32_t i = 0; i < m.GetNumEscenariosGeometria(); ++i)
            if (RejillaColision* r = m.GetGeometriaEscenario(i)->rejillaColision2.get()) r->Vacia();
    };
    static bool llenaAlMover = false;
    actores[TICK_GRUPOS_VISTA].accion = [](Mundo& m) {
        RejillaColision* r = m.GetGeometriaEscenario(0)->rejillaColision2.get();
        const CoordCelda c = r->GetCelda(1470.0f, 900.0f);  // where Comando stands
        const CeldaColision* celda = r->GetCeldaEn(c.columna, c.fila);
        llenaAlMover = celda && !celda->IsVacia();
    };
    ASSERT_NE(mundo->GetGeometriaEscenario(0)->rejillaColision2.get(), nullptr);
    mundo->Actualiza();
    EXPECT_TRUE(llenaAlMover);
}

TEST_F(MundoTick, FinishedEffectsAndImpactsLeaveTheirLists)
{
    mundo->Efectos().GetEfectosGraficos().AnadePropio(new EfectoRegistrado(registro, 1));
    mundo->Efectos().GetEfectosGraficos().AnadePropio(new EfectoRegistrado(registro, 3));
    Ficha(mundo->Efectos().GetImpactos());
    PonOperacionesImpacto(&impactos);
    impactos.vida = 2;
    mundo->Actualiza();
    EXPECT_EQ(mundo->Efectos().GetEfectosGraficos().GetCuenta(), 1);
    EXPECT_EQ(mundo->Efectos().GetImpactos().GetCuenta(), 1);
    mundo->Actualiza();
    EXPECT_EQ(mundo->Efectos().GetImpactos().GetCuenta(), 0);
    mundo->Actualiza();
    EXPECT_EQ(mundo->Efectos().GetEfectosGraficos().GetCuenta(), 0);
    // Without the impact operations the list is left alone.
    Ficha(mundo->Efectos().GetImpactos());
    PonOperacionesImpacto(nullptr);
    mundo->Actualiza();
    EXPECT_EQ(mundo->Efectos().GetImpactos().GetCuenta(), 1);
}

TEST_F(MundoTick, AnImpactHitsTheBichosItReaches)
{
    Bicho* guardia = mundo->BuscaBicho("Guardia1");  // (900, 480, 0), radius 12, height 90
    ASSERT_NE(guardia, nullptr);
    PonOperacionesImpacto(&impactos);
    const struct {
        const char* caso;
        float x, y, z, altura, radio;
        bool otraEscena;
        bool rechaza;
        bool golpea;
    } casos[] = {
        {"on it", 900, 480, 0, 10, 1, false, false, true},
        {"within the radius of the volume", 920, 480, 0, 10, 9, false, false, true},
        {"beyond it", 930, 480, 0, 10, 9, false, false, false},
        {"below, reaching its feet", 900, 480, -10, 10, 1, false, false, true},
        {"below, short of its feet", 900, 480, -10, 9.5f, 1, false, false, false},
        {"at its top", 900, 480, 90, 0, 1, false, false, true},
        {"above its top", 900, 480, 90.5f, 0, 1, false, false, false},
        {"in another scene", 900, 480, 0, 10, 1, true, false, false},
        {"refused by the impact", 900, 480, 0, 10, 1, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        impactos.golpeados.clear();
        impactos.posicion[0] = c.x;
        impactos.posicion[1] = c.y;
        impactos.posicion[2] = c.z;
        impactos.altura = c.altura;
        impactos.radio = c.radio;
        impactos.rechazado = c.rechaza ? guardia : nullptr;
        GeometriaEscenario* escena = mundo->GetGeometriaEscenario(c.otraEscena ? 2 : 0);
        impactos.poligono = escena->GetPoligonoBajoPunto(c.otraEscena ? 100.0f : c.x, c.otraEscena ? 100.0f : c.y, 0);
        if (c.otraEscena) {
            ASSERT_NE(impactos.poligono, nullptr);
        }
        mundo->ImpactaBichos(reinterpret_cast<ImpactoBase*>(&ficha));
        const bool golpeado =
            std::find(impactos.golpeados.begin(), impactos.golpeados.end(), "Guardia1") != impactos.golpeados.end();
        EXPECT_EQ(golpeado, c.golpea);
    }
}

TEST_F(MundoTick, HighlightPassesRunWhileAHighlightKeepsRunning)
{
    // The commando, the spy and the thief are in FLAS; the guards in FLAE.
    const auto pasadas = [this] {
        const Registro s = ConPrefijo(registro, "silueta:");
        registro.clear();
        return s;
    };
    mundo->ActualizaSiluetas(false);
    EXPECT_TRUE(pasadas().empty());
    serviciosMundo.bitsResaltado = 2;
    entidades.sigueResaltado = 1;
    mundo->ActualizaSiluetas(false);
    const std::vector<std::string> flas = {"silueta:COMANDO", "silueta:ESPIA", "silueta:RATERO"};
    EXPECT_EQ(pasadas(), flas);
    EXPECT_TRUE(Mundo::IsReintentoFlas());
    // Bits clear: the running highlight keeps the FLAS pass going until it ends.
    serviciosMundo.bitsResaltado = 0;
    mundo->ActualizaSiluetas(false);
    EXPECT_EQ(pasadas().size(), 3u);
    entidades.sigueResaltado = 0;
    mundo->ActualizaSiluetas(false);
    EXPECT_EQ(pasadas().size(), 3u);
    EXPECT_FALSE(Mundo::IsReintentoFlas());
    mundo->ActualizaSiluetas(false);
    EXPECT_TRUE(pasadas().empty());
    // FLAE by bit 3; forced runs both.
    serviciosMundo.bitsResaltado = 8;
    mundo->ActualizaSiluetas(false);
    const std::vector<std::string> flae = {
        "silueta:Guardia1",       "silueta:Guardia2",         "silueta:CentinelaPuente", "silueta:VigiaNieve",
        "silueta:Observador",     "silueta:Invasor1",         "silueta:Invasor2",        "silueta:Centinela",
        "silueta:PATRULLA_RIO_S", "silueta:PATRULLA_RIO_0_0", "silueta:PATRULLA_RIO_1_0"};
    EXPECT_EQ(pasadas(), flae);
    serviciosMundo.bitsResaltado = 0;
    mundo->ActualizaSiluetas(true);
    EXPECT_EQ(pasadas().size(), 14u);
    // A bicho with a drawing flag set is not stepped.
    mundo->BuscaBicho("Comando")->PonEstado(PALABRA_DIBUJO, 0x40);
    mundo->ActualizaSiluetas(true);
    const std::vector<std::string> sinComando = {
        "silueta:ESPIA",           "silueta:RATERO",     "silueta:Guardia1",       "silueta:Guardia2",
        "silueta:CentinelaPuente", "silueta:VigiaNieve", "silueta:Observador",     "silueta:Invasor1",
        "silueta:Invasor2",        "silueta:Centinela",  "silueta:PATRULLA_RIO_S", "silueta:PATRULLA_RIO_0_0",
        "silueta:PATRULLA_RIO_1_0"};
    EXPECT_EQ(pasadas(), sinComando);
}

TEST_F(MundoTick, ABlinkingBichoLeavesItsListWhenItsHighlightEnds)
{
    Bicho* caja = mundo->BuscaBicho("Caja");
    ASSERT_TRUE(mundo->AnadeBichoParpadeo(caja));
    mundo->AplicaOperacionesListas();
    entidades.sigueResaltado = 1;
    mundo->Actualiza();
    EXPECT_TRUE(mundo->Listas().GetListaParpadeo().GetElementos().Contiene(caja));
    entidades.sigueResaltado = 0;
    caja->PonEstado(PALABRA_DIBUJO, 1);
    mundo->Actualiza();
    mundo->Actualiza();
    EXPECT_TRUE(mundo->Listas().GetListaParpadeo().GetElementos().Contiene(caja));
    caja->QuitaEstado(PALABRA_DIBUJO, 1);
    mundo->Actualiza();  // queued for removal
    mundo->Actualiza();  // applied
    EXPECT_FALSE(mundo->Listas().GetListaParpadeo().GetElementos().Contiene(caja));
}

TEST_F(MundoTick, TheTraceWritesOneLinePerFilledRosterSlotInOrder)
{
    RellenaPlantilla([](const char* n, int32_t) -> Bicho* {
        if (std::string(n) == "COMANDO") return g_Mundo->BuscaBicho("Caja");
        if (std::string(n) == "MIRELDA") return g_Mundo->BuscaBicho("Comando");
        return nullptr;
    });
    mundo->Actualiza();
    EXPECT_TRUE(serviciosMundo.trazas.empty());  // neither recording nor playing
    serviciosMundo.grabando = true;
    mundo->Actualiza();
    const std::vector<std::string> esperado = {
        "     IdAliado::ID_COMANDO 1300.00 600.00  0.00\r\n",
        "     IdAliado::ID_MIRELDA 1470.00 900.00  0.00\r\n",
    };
    EXPECT_EQ(serviciosMundo.trazas, esperado);
}

TEST_F(MundoTick, MarksTheScenariosTheViewersOnScreenCanShow)
{
    const int32_t n = mundo->GetNumEscenariosMundo();
    ASSERT_EQ(n, 5);
    std::fill_n(mundo->GetBytesEscenario(), n, uint8_t(9));
    mundo->Actualiza();
    EXPECT_EQ(std::vector<uint8_t>(mundo->GetBytesEscenario(), mundo->GetBytesEscenario() + n),
              (std::vector<uint8_t>{0, 0, 0, 0, 0}));
    serviciosMundo.visores = {VisorPrueba(2), VisorPrueba(7)};
    mundo->Actualiza();
    EXPECT_EQ(std::vector<uint8_t>(mundo->GetBytesEscenario(), mundo->GetBytesEscenario() + n),
              (std::vector<uint8_t>{0, 0, 1, 0, 0}));
}

TEST_F(MundoTick, DrawingPassesPrepareTheShownScenariosOnly)
{
    PonActores();
    PonMiembros();
    // The animated list as the first tick leaves it: the exterior's bichos.
    mundo->AplicaOperacionesListas();
    serviciosMundo.visores = {VisorPrueba(1)};
    mundo->PreparaPintado();
    EXPECT_EQ(Plegado(registro), (Registro{"pintaParedes"}));
    registro.clear();
    mundo->TerminaPintado();
    registro.clear();
    serviciosMundo.visores = {VisorPrueba(0)};
    mundo->PideRefrescoEscenarios(1);
    mundo->PreparaPintado();
    EXPECT_EQ(
        Plegado(registro),
        (Registro{"pinta:COMANDO",       "pinta:ESPIA",          "pinta:RATERO",           "pinta:BRUNDO",
                  "pinta:Guardia1",      "pinta:Guardia2",       "pinta:CentinelaPuente",  "pinta:VigiaNieve",
                  "pinta:Observador",    "pinta:Invasor1",       "pinta:Invasor2",         "pinta:Caja",
                  "pinta:CajaMunicion",  "pinta:Barril",         "pinta:Pistola",          "pinta:Botiquin",
                  "pinta:Morsa",         "pinta:Cocodrilo",      "pinta:Nutria",           "pinta:Patrullera",
                  "pinta:CajaEdificio1", "pinta:CajaEdificio2",  "pinta:CajaEdificio3",    "pinta:EscalaEdificio",
                  "pinta:Arbusto",       "pinta:PATRULLA_RIO_S", "pinta:PATRULLA_RIO_0_0", "pinta:PATRULLA_RIO_1_0",
                  "pintaParedes"}));
    EXPECT_EQ(mundo->Gestores().GetEscenarios()->refresco, 0);
    registro.clear();
    mundo->TerminaPintado();
    EXPECT_EQ(registro, Registro{"capas:7"});
    EXPECT_EQ(mundo->Gestores().GetEscenarios()->GetEscenario(0)->mostrado, 0);
    mundo->PideRefrescoEscenarios(1);
    EXPECT_EQ(mundo->Gestores().GetEscenarios()->refresco, 1);
}

}  // namespace
