// The world's life cycle: initial values, the teardown order, and a teardown that leaves no
// object and no pool node behind, whatever state the world was left in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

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

class ServiciosQueAnotan : public ServiciosFalsos {
public:
    void ReiniciaVistaCompartida() override
    {
        ServiciosFalsos::ReiniciaVistaCompartida();
        if (g_Registro) g_Registro->push_back("VistaCompartida");
    }
};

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
        PonPropio(mundo.creadorTramosPared, Objeto<CreadorTramosPared>("creadorTramosPared"), nullptr,
                  &Anota<CreadorTramosPared>);
        Anade(mundo.efectosGraficos, "efectosGraficos");
        Anade(mundo.impactos, "impactos");
        Anade(mundo.efectosAnimados, "efectosAnimados");
        BichoFalso* b = BichoEnMundo(LISTAS_TODAS);
        DummyFalso* d = NuevoDummy(b);
        mundo.RegistraDummy(D(d));
        mundo.AplicaOperacionesListas();
        mundo.MuestraGraficoBicho(D(d));
        entesFalsos.emplace_back();
        mundo.AnadeEnte(E(&entesFalsos.back()));
        Anade(mundo.explosiones, "explosiones");
        Anade(mundo.explosionesNuevas, "explosionesNuevas");
        Anade(mundo.cables, "cables");
        Anade(mundo.descripcionesFachada, "descripcionesFachada");
        Anade(mundo.paredesGolpeables, "paredesGolpeables");
        Anade(mundo.detectoresExplosion, "detectoresExplosion");
        Anade(mundo.farolas, "farolas");
        Anade(mundo.luces, "luces");
        Anade(mundo.volumenesOcupacion, "volumenesOcupacion");
        Anade(mundo.objetosEfecto, "objetosEfecto");
        Pon(mundo.geometrias, "geometrias");
        Pon(mundo.grafosManiobra, "grafosManiobra");
        Pon(mundo.controlAtropello, "controlAtropello");
        Pon(mundo.escenarios, "escenarios");
        Pon(mundo.intendencia, "intendencia");
        Pon(mundo.zonasPerdidas, "zonasPerdidas");
        Pon(mundo.directorioAnims, "directorioAnims");
        Pon(mundo.fuentesSonido, "fuentesSonido");
        Pon(mundo.gruposScript, "gruposScript");
        Pon(mundo.particulas, "particulas");
        Pon(mundo.tablaReservas, "tablaReservas");
        Pon(mundo.gestorRuidos, "gestorRuidos");
        Pon(mundo.generadorTokens, "generadorTokens");
        Anade(mundo.areas, "areas");
        PonPropio(mundo.gestorEjecuciones, Objeto<GestorEjecucionesScript>("gestorEjecuciones"), &ejecuciones,
                  &Anota<GestorEjecucionesScript>);
        Pon(mundo.vistaEnemigo, "vistaEnemigo");
        Pon(mundo.pasoAvistamientos, "pasoAvistamientos");
        Pon(mundo.avistamientos, "avistamientos");
        Pon(mundo.gestorMarcadores, "gestorMarcadores");
        Pon(mundo.testigo, "testigo");
        Pon(mundo.bancoPosiciones, "bancoPosiciones");
        Pon(mundo.mapaInvasion, "mapaInvasion");
        Pon(mundo.zonasAlarma, "zonasAlarma");
        Pon(mundo.avisosZona, "avisosZona");
        PonPropio(mundo.reservaRegistros, new CPoolMemoria, [](CPoolMemoria* p) {
            g_Registro->push_back("reservaRegistros");
            delete p;
        });
        Pon(mundo.gestorSndFis, "gestorSndFis");
        Pon(mundo.registroEscalas, "registroEscalas");
        Pon(mundo.indiceAccesosEscala, "indiceAccesosEscala");
        Pon(mundo.registroPuertas, "registroPuertas");
        PonPropio(mundo.cambiosSectores, Objeto<CambiosSectores>("cambiosSectores"), nullptr, &Anota<CambiosSectores>);
        Pon(mundo.modificacionesDatos, "modificacionesDatos");
        Pon(mundo.destrozosLogicos, "destrozosLogicos");
        Pon(mundo.destrozosGraficos, "destrozosGraficos");
        Pon(mundo.gestorCarceles, "gestorCarceles");
        Pon(mundo.lineasParedesRompibles, "lineasParedesRompibles");
        Pon(mundo.scriptsEventosDestruccion, "scriptsEventosDestruccion");
        Pon(mundo.puntosHuidaDisimulo, "puntosHuidaDisimulo");
        Pon(mundo.puntosHuida, "puntosHuida");
        Anade(mundo.marcasPosicion, "marcasPosicion");
        const int32_t i = mundo.cablesDinamicos.Anade(1);
        ASSERT_GE(i, 0);
        Pon(mundo.cablesDinamicos[i], "cablesDinamicos");
        Pon(mundo.mascarasEscenario, "mascarasEscenario");
        Pon(mundo.ruidosPorEscenario, "ruidosPorEscenario");
        Anade(mundo.cambiosSectorPendientes, "cambiosSectorPendientes");
        Pon(mundo.listaTransfers, "listaTransfers");
        Pon(mundo.llamadasDiferidas, "llamadasDiferidas");
        mundo.numEscenarios = 2;
        mundo.bichosPorEscenario = std::make_unique<CLista<Bicho*>[]>(2);
        mundo.bichosPorEscenario[1].Anade(B(b));
        mundo.numPuntosSalida = 1;
        mundo.puntosSalida = std::make_unique<PosMundo[]>(1);
        mundo.bytesEscenario = std::make_unique<uint8_t[]>(2);
        mundo.claves.Anade(7);
        mundo.solidosEstaticos.Anade(B(b));
        mundo.volumenesEspeciales.Anade(reinterpret_cast<VolumenEspecial*>(b));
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
    std::strcpy(mundo.nombreMision, "M1");
    mundo.marcaVisita = 77;
    mundo.modoLuz = 2;
    mundo.colorize[1] = 9;
    mundo.numEscenarios = 3;
    mundo.PonValoresIniciales();
    EXPECT_STREQ(mundo.nombreMision, "");
    EXPECT_EQ(mundo.marcaVisita, 1u);
    EXPECT_EQ(mundo.marcaRecorrido, 1u);
    EXPECT_EQ(mundo.modoLuz, 0);
    EXPECT_EQ(mundo.colorize[1], 0);
    EXPECT_EQ(mundo.numEscenarios, 0);
    EXPECT_EQ(mundo.numPuntosSalida, 0);
    EXPECT_EQ(mundo.anguloBichosCercanos, 0);
    EXPECT_EQ(mundo.enCombate, 0);
    EXPECT_EQ(mundo.colorVistaEnemigoCerca, 0x11C3u);
    EXPECT_EQ(mundo.colorVistaEnemigoLejos, 0x1101u);
    EXPECT_EQ(mundo.colorVistaAliadoCerca, 0x5181u);
    EXPECT_EQ(mundo.colorVistaAliadoLejos, 0x3943u);
    EXPECT_FALSE(mundo.gestorRuidos);
    EXPECT_EQ(mundo.cargado, 0);
    EXPECT_EQ(mundo.cablesDinamicos.GetCapacidad(), 8);
}

TEST_F(MundoLibera, ElContenidoSeLiberaEnSuOrden)
{
    LlenaTodo();
    mundo.cargado = 1;
    entidades.orden.clear();
    mundo.Libera();
    const std::vector<std::string> esperado = {
        "creadorTramosPared", "efectosGraficos", "impactos", "efectosAnimados",
        // 3: the bichos (the one queued last included), the entes, the explosions
        "bicho", "bicho", "ente", "explosiones", "explosionesNuevas",
        // 4
        "cables", "descripcionesFachada", "paredesGolpeables",
        // 5
        "dummy", "detectoresExplosion", "farolas", "luces", "volumenesOcupacion", "objetosEfecto",
        // 6
        "geometrias", "grafosManiobra", "controlAtropello", "escenarios", "intendencia", "zonasPerdidas",
        "directorioAnims", "fuentesSonido", "gruposScript", "particulas", "tablaReservas", "gestorRuidos",
        "generadorTokens",
        // 7
        "areas",
        // 8
        "LiberaEjecuciones", "vistaEnemigo", "pasoAvistamientos", "avistamientos", "gestorMarcadores", "testigo",
        "bancoPosiciones", "mapaInvasion", "VistaCompartida", "zonasAlarma", "avisosZona", "reservaRegistros",
        "gestorSndFis", "registroEscalas", "indiceAccesosEscala", "registroPuertas", "cambiosSectores",
        "gestorEjecuciones", "modificacionesDatos", "destrozosLogicos", "destrozosGraficos", "gestorCarceles",
        "lineasParedesRompibles", "scriptsEventosDestruccion", "puntosHuidaDisimulo", "puntosHuida",
        // 9
        "marcasPosicion", "cablesDinamicos", "mascarasEscenario", "ruidosPorEscenario", "cambiosSectorPendientes",
        // the embedded members last, as Libera empties them
        "listaTransfers", "llamadasDiferidas"};
    EXPECT_EQ(entidades.orden, esperado);
}

TEST_F(MundoLibera, NoQuedaNingunObjetoNiNodoDelMundo)
{
    LlenaTodo();
    mundo.cargado = 1;
    mundo.Libera();
    for (const BichoFalso& b : bichosFalsos) EXPECT_EQ(b.destruido, 1);
    for (const DummyFalso& d : dummiesFalsos) EXPECT_EQ(d.destruido, 1);
    for (const EnteFalso& e : entesFalsos) EXPECT_EQ(e.destruido, 1);
    EXPECT_EQ(NodosDelMundo(), 0);
    EXPECT_EQ(OperacionesDelMundo(), 0);
    EXPECT_EQ(mundo.cargado, 0);
    EXPECT_FALSE(mundo.geometrias);
    EXPECT_EQ(mundo.bichosPorEscenario, nullptr);
    EXPECT_EQ(mundo.numEscenarios, 0);
    // A second teardown finds nothing to do.
    entidades.orden.clear();
    mundo.Libera();
    EXPECT_EQ(entidades.orden, std::vector<std::string>{"VistaCompartida"});
}

// A world whose load stopped half-way, or that was never loaded, is released without touching
// what was never created, and still leaves nothing behind.
TEST_F(MundoLibera, UnMundoAMedioCargarSeLiberaEntero)
{
    mundo.PonValoresIniciales();
    Pon(mundo.gestorRuidos, "gestorRuidos");
    BichoFalso* b = BichoEnMundo(LISTA_EJEC);
    ASSERT_EQ(mundo.cargado, 0);
    entidades.orden.clear();
    mundo.Libera();
    EXPECT_EQ(entidades.orden, (std::vector<std::string>{"bicho", "gestorRuidos", "VistaCompartida"}));
    EXPECT_EQ(b->destruido, 1);
    EXPECT_EQ(NodosDelMundo(), 0);
    EXPECT_EQ(OperacionesDelMundo(), 0);
}

TEST_F(MundoLibera, UnMiembroQueSeSustituyeLiberaElAnterior)
{
    Pon(mundo.gestorRuidos, "primero");
    Pon(mundo.gestorRuidos, "segundo");
    EXPECT_EQ(entidades.orden, std::vector<std::string>{"primero"});
    Propio<GestorRuidos> otro(std::move(mundo.gestorRuidos));
    EXPECT_FALSE(mundo.gestorRuidos);
    otro.reset();
    EXPECT_EQ(entidades.orden, (std::vector<std::string>{"primero", "segundo"}));
}

}  // namespace
