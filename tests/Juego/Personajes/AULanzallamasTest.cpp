// The flamethrower: the flame entity's data tree and name, and, in the demo world, the commando
// drawing a flamethrower of the test's own, burning, stopping and holstering, with the flame
// entity following him in the collision list. The end-to-end run is compared with a stored
// reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Mision/AplicacionMision.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AULanzallamas.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "data/NodosTexto.h"

namespace {

// ---- The flame's data --------------------------------------------------------------------------

// Whatever the owner's name holds, the flame's tree keeps its four members, its name is the owner's
// first 29 characters and "_L", and its box and behaviour are where they belong.
TEST(AULanzallamasLlama, ElNodoDeLaLlamaNoDependeDelNombre)
{
    struct Caso {
        const char* dueno;
        const char* llama;
    };
    const Caso casos[] = {
        {"COMANDO", "COMANDO_L"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABC", "ABCDEFGHIJKLMNOPQRSTUVWXYZABC_L"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN", "ABCDEFGHIJKLMNOPQRSTUVWXYZABC_L"},
        {"X ] .TOKEN Y .POS [", "X ] .TOKEN Y .POS [_L"},
        {"", "_L"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dueno);
        char nombre[32];
        AULanzallamas::NombreLlama(nombre, c.dueno);
        EXPECT_STREQ(nombre, c.llama);
        EXPECT_LE(std::strlen(nombre), 31u);

        ReservaNodosTexto reserva;
        const auto* raiz =
            dynamic_cast<const NodoBloque*>(AULanzallamas::NodoLlama(reserva, c.dueno, 60.0f, 150.0f, 40.0f));
        ASSERT_NE(raiz, nullptr);
        ASSERT_EQ(raiz->GetMiembros().size(), 4u);
        EXPECT_STREQ(raiz->GetHijo("TOKEN")->ValorTexto(), c.llama);
        const NodoDatos* pos = raiz->GetHijo("POS");
        ASSERT_NE(pos, nullptr);
        EXPECT_STREQ(pos->GetHijo("ESC")->ValorTexto(), "EXTERIOR");
        EXPECT_EQ(pos->GetHijo("XYZ")->GetNumHijos(), 3);

        const NodoDatos* volumen = raiz->GetHijo("VOLCOLISION");
        ASSERT_NE(volumen, nullptr);
        ASSERT_EQ(volumen->GetNumHijos(), 2);
        EXPECT_STREQ(volumen->GetHijoIndice(0)->ValorTexto(), "Poligono");
        const NodoDatos* caja = volumen->GetHijoIndice(1);
        EXPECT_FLOAT_EQ(caja->GetFloat("ALTURA", 0.0f), 40.0f);
        const NodoDatos* vertices = caja->GetHijo("VERTICES");
        ASSERT_EQ(vertices->GetNumHijos(), 4);
        const float esperados[4][2] = {{0.0f, -30.0f}, {0.0f, 30.0f}, {150.0f, 30.0f}, {150.0f, -30.0f}};
        for (int32_t i = 0; i < 4; ++i) {
            float p[2] = {};
            vertices->GetHijoIndice(i)->ComoPunto(p);
            EXPECT_FLOAT_EQ(p[0], esperados[i][0]);
            EXPECT_FLOAT_EQ(p[1], esperados[i][1]);
        }

        const NodoDatos* compor = raiz->GetHijo("COMPORTAMIENTO");
        ASSERT_EQ(compor->GetNumHijos(), 2);
        EXPECT_STREQ(compor->GetHijoIndice(0)->ValorTexto(), "ComporLlama");
        EXPECT_STREQ(compor->GetHijoIndice(1)->GetHijo("LANZALLAMAS_DUENO")->ValorTexto(), c.dueno);
    }
}

// ---- In the demo world -------------------------------------------------------------------------

// The developer switch that makes nobody hurt, on demand.
class AplicacionInvulnerable : public AplicacionMision {
public:
    bool GetInterruptor(int32_t numero) override { return numero == 1 && invulnerable; }
    void GetResolucion(int32_t& a, int32_t& h) override
    {
        a = 640;
        h = 480;
    }
    bool invulnerable = true;
};

class AULanzallamasDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
        ASSERT_NE(compor, nullptr);
        accion = new AULanzallamas;
        ASSERT_EQ(accion->Configura(nullptr), 0);
        ASSERT_EQ(accion->Engancha(comando, compor), 0);
        compor->GetAcciones().Anade(accion);
        datos = new ComporLanzallamas;
        datos->combustible = datos->capacidad = 100;
        arma.PonCompor(datos);
        arma.SetTipoCompor(TIPO_COMPOR_LANZALLAMAS, &datos->combustible);
        if (comando->GetObjetosPortados() == nullptr) {
            auto* p = new ObjetosPortados;
            p->Inicializa(comando);
            comando->SetObjetosPortados(p);
        }
        comando->GetObjetosPortados()->Anade(&arma);
    }
    void TearDown() override
    {
        if (comando != nullptr && comando->GetObjetosPortados() != nullptr)
            comando->GetObjetosPortados()->QuitaSinRestaurar(&arma);
    }
    void Ordena(int32_t tipo, float x = 0.0f, float y = 0.0f)
    {
        Orden orden;
        orden.SetTipo(tipo);
        if (ParametrosPunto* p = orden.Get<ParametrosPunto>()) {
            PoligonoMapa* suelo = comando->GetPoligono()->geometria->GetPoligonoEnPunto(x, y);
            p->pos = {x, y, comando->GetPosicion().z, suelo};
        }
        escena.GetMision().GetDespachador()->EnviaOrden(comando, orden);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i, ++tick) {
            escena.Tick();
            const Vector3D& p = comando->GetPosicion();
            char linea[240];
            int32_t k =
                std::snprintf(linea, sizeof linea, "%d %.2f %.2f %.2f ang %u estado %d quema %d cuenta %d fuel %d",
                              tick, p.x, p.y, p.z, comando->GetAngulo() >> 20, accion->GetEstado(),
                              accion->IsDisparando() ? 1 : 0, accion->GetCuenta(), datos->combustible);
            if (Bicho* llama = accion->GetLlama()) {
                const Vector3D& q = llama->GetPosicion();
                std::snprintf(linea + k, sizeof linea - size_t(k), " llama %s %.2f %.2f ang %u choc %d",
                              llama->GetNombre(), q.x, q.y, llama->GetAngulo() >> 20,
                              (llama->GetBitsListas() & LISTA_CHOC) != 0 ? 1 : 0);
            }
            recorrido << linea << "\n";
        }
    }
    int32_t TicksHastaApagar(int32_t limite)
    {
        int32_t n = 0;
        while (accion->IsDisparando() && n < limite) {
            Ticks(1);
            ++n;
        }
        return n;
    }

    AplicacionInvulnerable app;  // outlives the scene that may use it
    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    ComporUsuario* compor = nullptr;
    AULanzallamas* accion = nullptr;  // owned by the behaviour
    Bicho arma;
    ComporLanzallamas* datos = nullptr;  // owned by the item
    int32_t tick = 0;
    std::ostringstream recorrido;
};

// A fire order to an idle commando draws and then burns; the flame, made once, follows him in the
// collision list and is reused by the next burn.
TEST_F(AULanzallamasDemo, DesenfundaQuemaYLaLlamaLeSigue)
{
    Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
    EXPECT_EQ(compor->GetAccionActual(), accion);
    EXPECT_TRUE(accion->IsDispararAlDesenfundar());
    for (int32_t i = 0; i < 40 && !accion->IsDisparando(); ++i) Ticks(1);
    ASSERT_TRUE(accion->IsDisparando()) << recorrido.str();
    Bicho* llama = accion->GetLlama();
    ASSERT_NE(llama, nullptr);
    char nombre[32];
    AULanzallamas::NombreLlama(nombre, comando->GetNombre());
    EXPECT_STREQ(llama->GetNombre(), nombre);
    EXPECT_EQ(escena.GetMundo().BuscaBicho(nombre), llama);
    EXPECT_NE(llama->GetBitsListas() & LISTA_CHOC, 0);
    Ticks(1);
    EXPECT_FLOAT_EQ(llama->GetPosicion().x, comando->GetPosicion().x);
    EXPECT_EQ(llama->GetAngulo(), comando->GetAngulo());

    Ticks(20);
    Ordena(V_DEJA_DISPARAR_LANZALLAMAS);
    EXPECT_EQ(TicksHastaApagar(5), 1) << "after 15 ticks a stop is at once";
    EXPECT_EQ(llama->GetBitsListas() & LISTA_CHOC, 0);
    Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
    EXPECT_TRUE(accion->IsDisparando());
    EXPECT_EQ(accion->GetLlama(), llama);
}

// A stop given right after the start lets the flame burn on until it has counted past 15 (two a
// tick); a fire order meanwhile keeps it burning.
TEST_F(AULanzallamasDemo, UnaParadaAntesDeQuinceTicksSigueQuemando)
{
    Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
    for (int32_t i = 0; i < 40 && !accion->IsDisparando(); ++i) Ticks(1);
    ASSERT_TRUE(accion->IsDisparando());
    Ordena(V_DEJA_DISPARAR_LANZALLAMAS);
    EXPECT_EQ(accion->GetEstado(), AULanzallamas::LLAMAS_PARANDO);
    const int32_t ticks = TicksHastaApagar(30);
    EXPECT_GE(ticks, 6) << recorrido.str();
    EXPECT_LE(ticks, 9) << recorrido.str();
    EXPECT_EQ(accion->GetEstado(), AULanzallamas::LLAMAS_LISTA);

    Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
    ASSERT_TRUE(accion->IsDisparando());
    Ordena(V_DEJA_DISPARAR_LANZALLAMAS);
    Ticks(2);
    Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
    EXPECT_EQ(accion->GetEstado(), AULanzallamas::LLAMAS_LISTA);
    Ticks(30);
    EXPECT_TRUE(accion->IsDisparando());
}

// The fuel runs out unless the mission makes the characters invulnerable; then it is refilled.
TEST_F(AULanzallamasDemo, ElCombustibleNoSeAcabaSiendoInvulnerable)
{
    struct Caso {
        const char* nombre;
        bool invulnerable;
    };
    for (const Caso& c : {Caso{"normal", false}, Caso{"invulnerable", true}}) {
        SCOPED_TRACE(c.nombre);
        app.invulnerable = c.invulnerable;
        escena.GetMision().SetAplicacion(&app);
        datos->capacidad = 10;
        datos->combustible = 10;
        Ordena(V_DISPARA_LANZALLAMAS, 1600.0f, 900.0f);
        for (int32_t i = 0; i < 40 && !accion->IsDisparando(); ++i) Ticks(1);
        ASSERT_TRUE(accion->IsDisparando());
        Ticks(30);
        EXPECT_EQ(accion->IsDisparando(), c.invulnerable);
        EXPECT_EQ(datos->combustible, c.invulnerable ? 10 : 0);
        Ordena(V_ENFUNDA_LANZALLAMAS);
        Ticks(40);
        EXPECT_FALSE(accion->IsActiva());
    }
}

// End to end: the commando draws, burns toward the building's door, turns the flame while it
// burns, stops it and holsters; an order to walk away given while the flame is out waits for the
// holster. The run equals a stored reference.
TEST_F(AULanzallamasDemo, QuemaHaciaLaPuertaYEnfunda)
{
    Ordena(V_DISPARA_LANZALLAMAS, 1835.0f, 1800.0f);
    Ticks(20);
    Ordena(V_APUNTA_A_DIRECCION, 1835.0f, 1800.0f);
    Ticks(20);
    Ordena(V_VETE_A_PUNTO, 1470.0f, 800.0f);
    EXPECT_EQ(compor->GetAccionActual(), accion);
    EXPECT_EQ(compor->GetOrdenPendiente().tipo, V_VETE_A_PUNTO);
    Ticks(60);
    EXPECT_FALSE(accion->IsActiva());
    EXPECT_FALSE(accion->IsDisparando());
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Personajes", "lanzallamas_demo.txt"));
}

}  // namespace
