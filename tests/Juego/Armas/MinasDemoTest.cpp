// Mines in the running demo world, set off by who walks over them: the world's contact pass tells
// an armed mine lying on the ground of whoever touches it. A mine the map lays is the enemy's, and
// a player character walking over it sets it off while a soldier on his round does not; a mine a
// player character plants is set off by that soldier and not by the squad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Juego/Armas/ComporExplosivos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t EVENTO_SOLTADO = 42, EVENTO_ARMA = 124;

// A planted mine is made as the explosives action makes one off a stack (the maker's mine comes
// disarmed), put down and armed by the commando. A map mine is read from its definition as the
// map data's are, with the body and the collision list a mine lying in the world needs.
ComporMina* PonMina(Mundo& m, float x, float y, bool plantada)
{
    Bicho* comando = m.BuscaBicho("Comando");
    if (comando == nullptr || comando->GetPoligono() == nullptr) return nullptr;
    PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
    if (suelo == nullptr) return nullptr;
    const float z = suelo->GetAlturaEn(x, y);
    Bicho* b = nullptr;
    if (plantada) {
        b = CreaMinaMacroEnPosicion(x, y, z, suelo, 0);
        if (b == nullptr) return nullptr;
        b->RecibeEvento(EVENTO_SOLTADO, nullptr);
        b->RecibeEvento(EVENTO_ARMA, comando);
    } else {
        const std::string texto =
            "[ .TOKEN MinaDelMapa .POS [ .ESC EXTERIOR .XYZ ( " + std::to_string(x) + " " + std::to_string(y) + " " +
            std::to_string(z) +
            " ) ] .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] ) .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )"
            " .COMPORTAMIENTO ( ComporMina [ .NUMUNIDADES 1 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10"
            " .DURACION 11 .NUM_BRAZOS 4 .NUM_TROZOS 6 ] ) .TIPOCOLISION NINGUNA ]";
        FicheroDatosTexto definicion;
        if (definicion.LeeTexto(texto.c_str(), nullptr) != 0) return nullptr;
        b = new Bicho;
        if (b->Lee(definicion.GetRaiz()) != 0) {
            delete b;
            return nullptr;
        }
        b->PreparaEnMundo();
        if (!m.AnadeBicho(b)) {
            delete b;
            return nullptr;
        }
        m.AnadeBichoListas(b, LISTA_SELE | LISTA_VISI | LISTA_CHOC);
    }
    m.AplicaOperacionesListas();
    return dynamic_cast<ComporMina*>(b->GetCompor());
}

bool Explotada(const ComporMina* mina) { return (mina->registro.estado & RegistroMina::EXPLOTADA) != 0; }

TEST(MinasDemo, WhoWalkingOverAnArmedMineSetsItOff)
{
    struct Caso {
        const char* que;
        bool plantada;
        bool caminaComando;  // the commando walks over it; otherwise only the guard's round passes it
        bool explota;
    } const casos[] = {
        {"a planted mine on the guard's round", true, false, true},
        {"a map mine on the guard's round", false, false, false},
        {"a map mine in the commando's way", false, true, true},
        {"a planted mine in the commando's way", true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        Bicho* comando = m.BuscaBicho("Comando");
        Bicho* guardia = m.BuscaBicho("Guardia1");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(guardia, nullptr);
        // Guardia1 walks his round between (900, 480) and (1000, 480); the commando walks 100
        // units east of where he stands.
        const Vector3D inicio = comando->GetPosicion();
        const float x = c.caminaComando ? inicio.x + 50.0f : 950.0f;
        const float y = c.caminaComando ? inicio.y : 480.0f;
        ComporMina* mina = PonMina(m, x, y, c.plantada);
        ASSERT_NE(mina, nullptr);
        ASSERT_TRUE(mina->IsArmada());
        EXPECT_EQ(mina->registro.enMapa, c.plantada ? 0 : 1);
        if (c.caminaComando) ASSERT_TRUE(escena.Recorre("Comando", {inicio.x + 100.0f, inicio.y}));
        // Whether or not it goes off, the walker comes within touching distance of it: the two
        // bodies' radii, 5 and 12.
        std::string recorrido;
        float cerca = 1e9f;
        for (int32_t t = 0; t < 260 && !Explotada(mina); ++t) {
            escena.Tick();
            const Vector3D& p = c.caminaComando ? comando->GetPosicion() : guardia->GetPosicion();
            cerca = std::min(cerca, std::hypot(p.x - x, p.y - y));
            recorrido += std::to_string(t) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
        }
        EXPECT_LT(cerca, 17.0f) << recorrido;
        EXPECT_EQ(Explotada(mina), c.explota) << recorrido;
        EXPECT_EQ(mina->IsArmada(), !c.explota);
    }
}

// The commando plants a mine off the stack he carries as the player orders it: he walks to the
// spot and the drop animation puts one mine of the stack down, armed and his own (not the map's),
// the rest of the stack still in his backpack.
TEST(MinasDemo, TheCommandoPlantsAMineOffHisStack)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* comando = m.BuscaBicho("Comando");
    Bicho* pila = m.BuscaBicho("Minas");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(pila, nullptr);
    auto* minas = dynamic_cast<ComporMina*>(pila->GetCompor());
    ASSERT_NE(minas, nullptr);
    ASSERT_EQ(comando->CogeObjeto(pila, 0, -1, -1), 0);
    escena.Tick();
    const int32_t antes = minas->registro.unidades;
    ASSERT_GT(antes, 1);
    const Vector3D inicio = comando->GetPosicion();
    const float x = inicio.x - 40.0f, y = inicio.y;
    PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
    ASSERT_NE(suelo, nullptr);
    Orden orden;
    ASSERT_TRUE(orden.SetTipo(V_PON_MINA_EN_POSICION));
    orden.Get<ParametrosPunto>()->pos = {x, y, suelo->GetAlturaEn(x, y), suelo};
    escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    for (int32_t t = 0; t < 150 && minas->registro.unidades == antes; ++t) escena.Tick();
    EXPECT_EQ(minas->registro.unidades, antes - 1);
    EXPECT_EQ(pila->GetPortador(), comando);
    // The mine put down, named as the game names the first mine it makes: armed, lying at the spot.
    Bicho* puesta = m.BuscaBicho("13ANIM1300000");
    ASSERT_NE(puesta, nullptr);
    auto* mina = dynamic_cast<ComporMina*>(puesta->GetCompor());
    ASSERT_NE(mina, nullptr);
    EXPECT_EQ(puesta->GetPortador(), nullptr);
    EXPECT_LT(std::hypot(puesta->GetPosicion().x - x, puesta->GetPosicion().y - y), 30.0f);
    EXPECT_TRUE(mina->IsArmada());
    EXPECT_EQ(mina->registro.enMapa, 0);
}

// How many times the world lists the bicho as a static solid, and how many entries of it the
// contact grids' cells hold, as "list N grid M".
std::string SolidoEstatico(Mundo& m, const Bicho* b)
{
    int32_t lista = 0, rejilla = 0;
    CLista<Bicho*>& solidos = m.Listas().GetSolidosEstaticos();
    for (NodoAnillo* n = solidos.GetPrimero(); n != solidos.GetCabeza(); n = n->siguiente)
        lista += CLista<Bicho*>::Valor(n) == b;
    for (int32_t i = 0; i < m.GetNumEscenariosGeometria(); ++i) {
        GeometriaEscenario* g = m.GetGeometriaEscenario(i);
        RejillaColision* r = g != nullptr ? g->rejillaColision.get() : nullptr;
        if (r == nullptr || !r->HayCeldas()) continue;
        for (int32_t c = 0; c < r->GetNumColumnas(); ++c)
            for (int32_t f = 0; f < r->GetNumFilas(); ++f) {
                CeldaColision* celda = r->GetCeldaEn(c, f);
                if (celda == nullptr || !celda->solidos) continue;
                for (int32_t k = 0; k < celda->solidos->GetCuenta(); ++k)
                    rejilla += (*celda->solidos)[k] == static_cast<const CuerpoBicho*>(b);
            }
    }
    return "list " + std::to_string(lista) + " grid " + std::to_string(rejilla);
}

// The world's list of static solids is not saved: an armed mine, planted or laid by the map, that
// was saved stands again as a static solid of the loaded world, in the list once and in its
// scene's contact grid as before the save, also when the game is loaded over a loaded game; a
// walker steering round it finds it.
TEST(MinasDemo, AnArmedMineSavedAndLoadedStandsAsAStaticSolidOnce)
{
    const char* const partida = "OUTPUT\\MINA_ARMADA.SAV";
    std::string antes[2];
    std::string nombres[2];
    int32_t solidos = 0;  // the demo's own armed explosives are static solids too
    {
        escena_demo::EscenaDemo escena;
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        Mundo& m = escena.GetMundo();
        const ComporMina* minas[] = {PonMina(m, 950.0f, 480.0f, true), PonMina(m, 920.0f, 480.0f, false)};
        for (int32_t i = 0; i < 2; ++i) {
            ASSERT_NE(minas[i], nullptr);
            ASSERT_TRUE(minas[i]->IsArmada());
            nombres[i] = minas[i]->GetDueno()->GetNombre();
            antes[i] = SolidoEstatico(m, minas[i]->GetDueno());
            EXPECT_EQ(antes[i].substr(0, 12), "list 1 grid ") << nombres[i];
            EXPECT_NE(antes[i], "list 1 grid 0") << nombres[i];
        }
        escena.Tick();
        for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(SolidoEstatico(m, minas[i]->GetDueno()), antes[i]) << nombres[i];
        solidos = m.Listas().GetSolidosEstaticos().GetCuenta();
        ASSERT_EQ(escena.GetMision().GrabaPartida(partida), 0);
    }
    escena_demo::EscenaDemo otra;
    ASSERT_EQ(otra.Carga(BRDL_DIR_DEMO, 1), "");
    for (int32_t vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE("load " + std::to_string(vez));
        ASSERT_EQ(otra.GetMision().CargaPartida(partida), 0);
        Mundo& m = otra.GetMundo();
        for (int32_t i = 0; i < 2; ++i) {
            const Bicho* b = m.BuscaBicho(nombres[i].c_str());
            ASSERT_NE(b, nullptr) << nombres[i];
            const auto* mina = dynamic_cast<const ComporMina*>(b->GetCompor());
            ASSERT_NE(mina, nullptr);
            EXPECT_TRUE(mina->IsArmada());
            EXPECT_EQ(SolidoEstatico(m, b), antes[i]) << nombres[i];
        }
        EXPECT_EQ(m.Listas().GetSolidosEstaticos().GetCuenta(), solidos);
    }
}

}  // namespace
