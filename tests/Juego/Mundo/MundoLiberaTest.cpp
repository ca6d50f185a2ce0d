// The world's life cycle: initial values, the teardown order, and a teardown that leaves no
// object and no pool node behind, whatever state the world was left in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "Juego/Percepcion/TiposChusma.h"
#include "Juego/Percepcion/VistaCompartida.h"
#include "Juego/Mundo/MundoPrueba.h"

namespace {

// Stand-ins for the members whose classes are built elsewhere: a heap text with the member's
// name, released through a function that writes the name down.
std::vector<std::string>* g_Registro = nullptr;

template <class T>
T* Objeto(const char* nombre)
{
    return reinterpret_cast<T*>(new std::string(nombre));
}
template <class T>
void Anota(T* objeto)
{
    auto* nombre = reinterpret_cast<std::string*>(objeto);
    if (g_Registro) g_Registro->push_back(*nombre);
    delete nombre;
}
template <class T, class C>
void Pon(Propio<T, C>& miembro, const char* nombre)
{
    if constexpr (std::is_void_v<C>)
        PonPropio(miembro, Objeto<T>(nombre), &Anota<T>);
    else
        PonPropio(miembro, Objeto<T>(nombre), nullptr, &Anota<T>);
}
template <class T, class L>
void Anade(CListaPropia<T, L>& lista, const char* nombre)
{
    ASSERT_TRUE(lista.AnadePropio(Objeto<T>(nombre), &Anota<T>));
}

class Ejecuciones : public LiberacionEjecuciones {
public:
    void LiberaEjecuciones() override { g_Registro->push_back("LiberaEjecuciones"); }
};

class ServiciosQueAnotan : public ServiciosFalsos {};

class MundoLibera : public PruebaMundo {
protected:
    MundoLibera()
    {
        g_Registro = &entidades.orden;
        mundo.SetServicios(&anotadores);
    }
    ~MundoLibera() override
    {
        mundo.Libera();
        mundo.SetServicios(&servicios);
        g_Registro = nullptr;
    }

    // One object in every owned member and list, a bicho, a registered dummy and an ente.
    void LlenaTodo()
    {
        PonPropio(mundo.Gestores().GetCreadorTramosPared(), Objeto<CreadorTramosPared>("creadorTramosPared"), nullptr,
                  &Anota<CreadorTramosPared>);
        Anade(mundo.Efectos().GetEfectosGraficos(), "efectosGraficos");
        Anade(mundo.Efectos().GetImpactos(), "impactos");
        Anade(mundo.Efectos().GetEfectosAnimados(), "efectosAnimados");
        BichoFalso* b = BichoEnMundo(LISTAS_TODAS);
        DummyFalso* d = NuevoDummy(b);
        mundo.RegistraDummy(D(d));
        mundo.AplicaOperacionesListas();
        mundo.MuestraGraficoBicho(D(d));
        entesFalsos.emplace_back();
        mundo.AnadeEnte(E(&entesFalsos.back()));
        Anade(mundo.Efectos().GetExplosiones(), "explosiones");
        Anade(mundo.Efectos().GetExplosionesNuevas(), "explosionesNuevas");
        Anade(mundo.ObjetosEscena().GetCables(), "cables");
        Anade(mundo.ObjetosEscena().GetDescripcionesFachada(), "descripcionesFachada");
        Anade(mundo.ObjetosEscena().GetParedesGolpeables(), "paredesGolpeables");
        Anade(mundo.Efectos().GetDetectoresExplosion(), "detectoresExplosion");
        Anade(mundo.Alumbrado().GetFarolas(), "farolas");
        Anade(mundo.Alumbrado().GetLuces(), "luces");
        Anade(mundo.ObjetosEscena().GetVolumenesOcupacion(), "volumenesOcupacion");
        Anade(mundo.Efectos().GetObjetosEfecto(), "objetosEfecto");
        Pon(mundo.Gestores().GetGeometrias(), "geometrias");
        Pon(mundo.Gestores().GetGrafosManiobra(), "grafosManiobra");
        Pon(mundo.Gestores().GetControlAtropello(), "controlAtropello");
        Pon(mundo.Gestores().GetEscenarios(), "escenarios");
        Pon(mundo.Gestores().GetIntendencia(), "intendencia");
        Pon(mundo.Gestores().GetZonasPerdidas(), "zonasPerdidas");
        Pon(mundo.Gestores().GetDirectorioAnims(), "directorioAnims");
        Pon(mundo.Gestores().GetFuentesSonido(), "fuentesSonido");
        Pon(mundo.Gestores().GetGruposScript(), "gruposScript");
        Pon(mundo.Gestores().GetParticulas(), "particulas");
        Pon(mundo.Gestores().GetRegistroEstimulos(), "registroEstimulos");
        Pon(mundo.Gestores().GetGestorRuidos(), "gestorRuidos");
        Pon(mundo.Gestores().GetGeneradorTokens(), "generadorTokens");
        Anade(mundo.ObjetosEscena().GetAreas(), "areas");
        PonPropio(mundo.Gestores().GetGestorEjecuciones(), Objeto<GestorEjecucionesScript>("gestorEjecuciones"),
                  &ejecuciones, &Anota<GestorEjecucionesScript>);
        Pon(mundo.Gestores().GetVistaEnemigo(), "vistaEnemigo");
        Pon(mundo.Gestores().GetPasoAvistamientos(), "pasoAvistamientos");
        Pon(mundo.Gestores().GetAvistamientos(), "avistamientos");
        Pon(mundo.Gestores().GetGestorMarcadores(), "gestorMarcadores");
        Pon(mundo.Gestores().GetTestigo(), "testigo");
        Pon(mundo.Gestores().GetBancoPosiciones(), "bancoPosiciones");
        Pon(mundo.Gestores().GetMapaInvasion(), "mapaInvasion");
        Pon(mundo.Gestores().GetZonasAlarma(), "zonasAlarma");
        Pon(mundo.Gestores().GetAvisosZona(), "avisosZona");
        PonPropio(mundo.Gestores().GetReservaRegistros(), new CPoolMemoria, [](CPoolMemoria* p) {
            g_Registro->push_back("reservaRegistros");
            delete p;
        });
        Pon(mundo.Gestores().GetGestorSndFis(), "gestorSndFis");
        Pon(mundo.Gestores().GetRegistroEscalas(), "registroEscalas");
        Pon(mundo.Gestores().GetIndiceAccesosEscala(), "indiceAccesosEscala");
        Pon(mundo.Gestores().GetRegistroPuertas(), "registroPuertas");
        PonPropio(mundo.Gestores().GetCambiosSectores(), Objeto<CambiosSectores>("cambiosSectores"), nullptr,
                  &Anota<CambiosSectores>);
        Pon(mundo.Gestores().GetModificacionesDatos(), "modificacionesDatos");
        Pon(mundo.Gestores().GetDestrozosLogicos(), "destrozosLogicos");
        Pon(mundo.Gestores().GetDestrozosGraficos(), "destrozosGraficos");
        Pon(mundo.Gestores().GetGestorCarceles(), "gestorCarceles");
        Pon(mundo.Gestores().GetLineasParedesRompibles(), "lineasParedesRompibles");
        Pon(mundo.Gestores().GetScriptsEventosDestruccion(), "scriptsEventosDestruccion");
        Pon(mundo.Gestores().GetPuntosHuidaDisimulo(), "puntosHuidaDisimulo");
        Pon(mundo.Gestores().GetPuntosHuida(), "puntosHuida");
        Anade(mundo.ObjetosEscena().GetMarcasPosicion(), "marcasPosicion");
        const int32_t i = mundo.Efectos().GetCablesDinamicos().Anade(1);
        ASSERT_GE(i, 0);
        Pon(mundo.Efectos().GetCablesDinamicos()[i], "cablesDinamicos");
        Pon(mundo.Gestores().GetMascarasEscenario(), "mascarasEscenario");
        Pon(mundo.Gestores().GetLluviaEscenarios(), "lluviaEscenarios");
        Pon(mundo.Gestores().GetOlores(), "olores");
        Anade(mundo.ObjetosEscena().GetCambiosSectorPendientes(), "cambiosSectorPendientes");
        Pon(mundo.Gestores().GetListaTransfers(), "listaTransfers");
        Pon(mundo.Gestores().GetLlamadasDiferidas(), "llamadasDiferidas");
        ASSERT_TRUE(mundo.ReservaPorEscenario(2));
        mundo.GetBichosPorEscenario()[1].Anade(B(b));
        ASSERT_TRUE(mundo.ReservaPuntosSalida(1));
        mundo.ObjetosEscena().GetClaves().Anade(7);
        mundo.Listas().GetSolidosEstaticos().Anade(B(b));
        mundo.ObjetosEscena().GetVolumenesEspeciales().Anade(reinterpret_cast<VolumenEspecial*>(b));
        // Requests still queued when the world goes.
        mundo.AnadeBicho(B(NuevoBicho()));
        mundo.QuitaBichoListas(B(b), LISTA_CHOC);
    }

    Ejecuciones ejecuciones;
    ServiciosQueAnotan anotadores;
};

TEST_F(MundoLibera, ValoresIniciales)
{
    EXPECT_EQ(g_Mundo, nullptr);
    std::strcpy(mundo.GetNombreMision(), "M1");
    mundo.SetMarcaVisita(77);
    mundo.Alumbrado().SetModoLuz(2);
    mundo.Alumbrado().GetColorize()[1] = 9;
    mundo.SetNumEscenariosMundo(3);
    mundo.PonValoresIniciales();
    EXPECT_STREQ(mundo.GetNombreMision(), "");
    EXPECT_EQ(mundo.GetMarcaVisita(), 1u);
    EXPECT_EQ(mundo.GetMarcaRecorrido(), 1u);
    EXPECT_EQ(mundo.Alumbrado().GetModoLuz(), 0);
    EXPECT_EQ(mundo.Alumbrado().GetColorize()[1], 0);
    EXPECT_EQ(mundo.GetNumEscenariosMundo(), 0);
    EXPECT_EQ(mundo.GetNumPuntosSalida(), 0);
    EXPECT_EQ(mundo.GetAnguloBichosCercanos(), 0);
    EXPECT_EQ(mundo.GetEnCombate(), 0);
    EXPECT_EQ(mundo.GetColorVistaEnemigoCercaMundo(), 0x11C3u);
    EXPECT_EQ(mundo.GetColorVistaEnemigoLejosMundo(), 0x1101u);
    EXPECT_EQ(mundo.GetColorVistaAliadoCercaMundo(), 0x5181u);
    EXPECT_EQ(mundo.GetColorVistaAliadoLejosMundo(), 0x3943u);
    EXPECT_FALSE(mundo.Gestores().GetGestorRuidos());
    EXPECT_EQ(mundo.IsCargado(), 0);
    EXPECT_EQ(mundo.Efectos().GetCablesDinamicos().GetCapacidad(), 8);
}

TEST_F(MundoLibera, ElContenidoSeLiberaEnSuOrden)
{
    LlenaTodo();
    mundo.SetCargado(1);
    entidades.orden.clear();
    // The shared vision and the crowd types go with the world's contents.
    VistaCompartida::Inicializa();
    ASSERT_TRUE(VistaCompartida::CreaGrupo(4));
    TiposChusma::Inicializa(nullptr);
    mundo.Libera();
    EXPECT_FALSE(VistaCompartida::IsInicializada());
    EXPECT_EQ(VistaCompartida::GetNumGrupos(), 0);
    EXPECT_FALSE(TiposChusma::IsIntentoCarga());
    const std::vector<std::string> esperado = {
        "creadorTramosPared", "efectosGraficos", "impactos", "efectosAnimados",
        // 3: the bichos (the one queued last included), the entes, the explosions
        "bicho", "bicho", "ente", "explosiones", "explosionesNuevas",
        // 4
        "cables", "descripcionesFachada", "paredesGolpeables",
        // 5
        "dummy", "detectoresExplosion", "farolas", "luces", "volumenesOcupacion", "objetosEfecto",
        // 6
        "geometrias", "grafosManiobra", "controlAtropello", "particulas", "escenarios", "intendencia", "zonasPerdidas",
        "directorioAnims", "fuentesSonido", "gruposScript", "registroEstimulos", "gestorRuidos", "generadorTokens",
        // 7
        "areas",
        // 8
        "LiberaEjecuciones", "vistaEnemigo", "pasoAvistamientos", "avistamientos", "gestorMarcadores", "testigo",
        "bancoPosiciones", "mapaInvasion", "zonasAlarma", "avisosZona", "reservaRegistros", "gestorSndFis",
        "registroEscalas", "indiceAccesosEscala", "registroPuertas", "cambiosSectores", "gestorEjecuciones",
        "modificacionesDatos", "destrozosLogicos", "destrozosGraficos", "gestorCarceles", "lineasParedesRompibles",
        "scriptsEventosDestruccion", "puntosHuidaDisimulo", "puntosHuida",
        // 9
        "marcasPosicion", "cablesDinamicos", "mascarasEscenario", "lluviaEscenarios", "olores",
        "cambiosSectorPendientes",
        // the embedded members last, as Libera empties them
        "listaTransfers", "llamadasDiferidas"};
    EXPECT_EQ(entidades.orden, esperado);
}

TEST_F(MundoLibera, NoQuedaNingunObjetoNiNodoDelMundo)
{
    LlenaTodo();
    mundo.SetCargado(1);
    mundo.Libera();
    for (const BichoFalso& b : bichosFalsos) EXPECT_EQ(b.destruido, 1);
    for (const DummyFalso& d : dummiesFalsos) EXPECT_EQ(d.destruido, 1);
    for (const EnteFalso& e : entesFalsos) EXPECT_EQ(e.destruido, 1);
    EXPECT_EQ(NodosDelMundo(), 0);
    EXPECT_EQ(OperacionesDelMundo(), 0);
    EXPECT_EQ(mundo.IsCargado(), 0);
    EXPECT_FALSE(mundo.Gestores().GetGeometrias());
    EXPECT_EQ(mundo.GetBichosPorEscenario(), nullptr);
    EXPECT_EQ(mundo.GetNumEscenariosMundo(), 0);
    // A second teardown finds nothing to do.
    entidades.orden.clear();
    mundo.Libera();
    EXPECT_TRUE(entidades.orden.empty());
}

// A world whose load stopped half-way, or that was never loaded, is released without touching
// what was never created, and still leaves nothing behind.
TEST_F(MundoLibera, UnMundoAMedioCargarSeLiberaEntero)
{
    mundo.PonValoresIniciales();
    Pon(mundo.Gestores().GetGestorRuidos(), "gestorRuidos");
    BichoFalso* b = BichoEnMundo(LISTA_EJEC);
    ASSERT_EQ(mundo.IsCargado(), 0);
    entidades.orden.clear();
    mundo.Libera();
    EXPECT_EQ(entidades.orden, (std::vector<std::string>{"bicho", "gestorRuidos"}));
    EXPECT_EQ(b->destruido, 1);
    EXPECT_EQ(NodosDelMundo(), 0);
    EXPECT_EQ(OperacionesDelMundo(), 0);
}

TEST_F(MundoLibera, UnMiembroQueSeSustituyeLiberaElAnterior)
{
    Pon(mundo.Gestores().GetGestorRuidos(), "primero");
    Pon(mundo.Gestores().GetGestorRuidos(), "segundo");
    EXPECT_EQ(entidades.orden, std::vector<std::string>{"primero"});
    Propio<GestorRuidos> otro(std::move(mundo.Gestores().GetGestorRuidos()));
    EXPECT_FALSE(mundo.Gestores().GetGestorRuidos());
    otro.reset();
    EXPECT_EQ(entidades.orden, (std::vector<std::string>{"primero", "segundo"}));
}

}  // namespace
