// The soldier order record: what every constructor sets over the defaults, the soldier's own
// speed, the events told to members that are not patrol soldiers, copies that follow their
// target, and the save block.
#include "Juego/IA/Patrullas/OrdenSoldado.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "comun/SemillaFuzz.h"

namespace {

// The fields of a record, for comparing with what a constructor should set.
struct Campos {
    uint32_t tipo = 0;
    uint32_t angulo = 0;
    int32_t valor = 0;
    int32_t opcion = -1;
    PosMundo posicion;
    float velocidad = 0.0f;
    uint8_t corre = 0;
    Bicho* objeto = nullptr;
    Bicho* objetivo = nullptr;
    float poseX = 0.0f;
    int32_t animacion1 = 0;
    int32_t ultimoValor = 0;
};

Campos Lee(const OrdenSoldado& o)
{
    return {o.GetTipo(),
            o.GetAngulo(),
            o.GetValor(),
            o.GetOpcion(),
            o.GetPosicion(),
            o.GetVelocidad(),
            o.GetCorre(),
            o.GetObjeto(),
            o.GetObjetivo().GetBicho(),
            o.GetPose().posicion.x,
            o.GetPose().animacion1,
            o.GetUltimoValor()};
}

void Compara(const Campos& a, const Campos& b)
{
    EXPECT_EQ(a.tipo, b.tipo);
    EXPECT_EQ(a.angulo, b.angulo);
    EXPECT_EQ(a.valor, b.valor);
    EXPECT_EQ(a.opcion, b.opcion);
    EXPECT_EQ(a.posicion, b.posicion);
    EXPECT_EQ(a.velocidad, b.velocidad);
    EXPECT_EQ(a.corre, b.corre);
    EXPECT_EQ(a.objeto, b.objeto);
    EXPECT_EQ(a.objetivo, b.objetivo);
    EXPECT_EQ(a.poseX, b.poseX);
    EXPECT_EQ(a.animacion1, b.animacion1);
    EXPECT_EQ(a.ultimoValor, b.ultimoValor);
}

class OrdenSoldadoTest : public ::testing::Test {
protected:
    OrdenSoldadoTest()
    {
        personaje.SetNombre("PRESO");
        objetivo.SetBicho(&personaje);
    }
    PoligonoMapa suelo;
    Bicho personaje;
    ReferenciaObjetivo objetivo;
    const PosMundo donde{10, 20, 30, &suelo};
};

TEST_F(OrdenSoldadoTest, EveryConstructorSetsItsFieldsOverTheDefaults)
{
    PoseRuta pose;
    pose.posicion = {5, 6, 7};
    pose.animacion1 = 4;
    struct Caso {
        const char* nombre;
        std::function<OrdenSoldado()> crea;
        Campos esperado;
    };
    const Caso casos[] = {
        {"kind", [] { return OrdenSoldado(16); }, Campos{.tipo = 16}},
        {"position", [&] { return OrdenSoldado(12, donde); }, Campos{.tipo = 12, .posicion = donde}},
        {"object", [&] { return OrdenSoldado(26, &personaje); }, Campos{.tipo = 26, .objeto = &personaje}},
        {"angle", [] { return OrdenSoldado::ConAngulo(11, 0x40000000u); }, Campos{.tipo = 11, .angulo = 0x40000000u}},
        {"position and angle", [&] { return OrdenSoldado(8, donde, 7u, 2.5f, 1, 0); },
         Campos{.tipo = 8, .angulo = 7, .opcion = 0, .posicion = donde, .velocidad = 2.5f, .corre = 1}},
        {"position and speed", [&] { return OrdenSoldado(4, donde, 1e8f, 1, 0); },
         Campos{.tipo = 4, .opcion = 0, .posicion = donde, .velocidad = 1e8f, .corre = 1}},
        {"object and speed", [&] { return OrdenSoldado(6, &personaje, 1.5f, 0, 3); },
         Campos{.tipo = 6, .opcion = 3, .velocidad = 1.5f, .objeto = &personaje}},
        {"target and speed", [&] { return OrdenSoldado(5, objetivo, 1e8f, 0, 0); },
         Campos{.tipo = 5, .opcion = 0, .velocidad = 1e8f, .objetivo = &personaje}},
        {"target", [&] { return OrdenSoldado(3, objetivo); }, Campos{.tipo = 3, .objetivo = &personaje}},
        {"option", [] { return OrdenSoldado::ConOpcion(15, 5); }, Campos{.tipo = 15, .opcion = 5}},
        {"value", [] { return OrdenSoldado::ConValor(24, -1); }, Campos{.tipo = 24, .valor = -1}},
        {"last value", [] { return OrdenSoldado::ConUltimoValor(36, 2); }, Campos{.tipo = 36, .ultimoValor = 2}},
        {"pose", [&] { return OrdenSoldado(33, pose); }, Campos{.tipo = 33, .poseX = 5, .animacion1 = 4}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Compara(Lee(c.crea()), c.esperado);
    }
    // A record of only a kind: option -1, angle 0, speed 0, an empty target, a zero pose.
    const OrdenSoldado solo(9);
    EXPECT_TRUE(solo.GetObjetivo().IsVacia());
    EXPECT_EQ(solo.GetPose().animacion2, 0);
    EXPECT_EQ(solo.GetPose().poligono, nullptr);
}

TEST_F(OrdenSoldadoTest, TheSpeedValue1e8MeansTheSoldiersOwnSpeed)
{
    struct Caso {
        float velocidad;
        uint8_t corre;
        float real;
    };
    for (const Caso c :
         {Caso{1e8f, 0, 3.5f}, Caso{1e8f, 1, 6.5f}, Caso{2.5f, 0, 2.5f}, Caso{2.5f, 1, 2.5f}, Caso{0.0f, 1, 0.0f}}) {
        SCOPED_TRACE(c.velocidad * 10 + c.corre);
        EXPECT_EQ(OrdenSoldado(8, donde, 0u, c.velocidad, c.corre, 0).GetVelocidadReal(), c.real);
    }
}

TEST_F(OrdenSoldadoTest, MembersThatAreNotSoldiersAreToldEvents)
{
    struct Caso {
        OrdenSoldado orden;
        int32_t evento;
    };
    const Caso casos[] = {
        {OrdenSoldado(4, donde, 1e8f, 1, 0), 57},
        {OrdenSoldado(7, donde, 2.5f, 0, 0), 57},
        {OrdenSoldado(8, donde, 9u, 1e8f, 0, 0), 58},
        {OrdenSoldado::ConUltimoValor(36, 3), 54},
        {OrdenSoldado(37), 55},
        {OrdenSoldado(16), 55},
        {OrdenSoldado(12, donde), 55},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden.GetTipo());
        EventoOrden e;
        c.orden.GetEventoNoPatrullero(e);
        EXPECT_EQ(e.codigo, c.evento);
        switch (c.evento) {
        case 57: EXPECT_EQ(*static_cast<const PosMundo*>(e.parametro), donde); break;
        case 58: {
            const auto* fila = static_cast<const PuntoFilaPatrulla*>(e.parametro);
            EXPECT_EQ(fila->pos, donde);
            EXPECT_EQ(fila->rumbo, 9u);
            break;
        }
        case 54: EXPECT_EQ(*static_cast<const int32_t*>(e.parametro), 3); break;
        default: EXPECT_EQ(e.parametro, nullptr);
        }
    }
}

TEST_F(OrdenSoldadoTest, CopiesFollowTheirTargetAndCompareFieldByField)
{
    auto otro = std::make_unique<Bicho>();
    ReferenciaObjetivo alOtro;
    alOtro.SetBicho(otro.get());
    OrdenSoldado original(21, alOtro);
    original.SetValor(4);
    original.SetObjeto(otro.get());
    OrdenSoldado copia(original);
    OrdenSoldado asignada(3);
    asignada = original;
    EXPECT_TRUE(copia.IsIgual(original));
    EXPECT_TRUE(asignada.IsIgual(original));
    EXPECT_EQ(copia.GetObjetivo().GetBicho(), otro.get());
    copia.SetValor(5);
    EXPECT_FALSE(copia.IsIgual(original));
    // The character goes: every copy reads null.
    otro.reset();
    EXPECT_EQ(original.GetObjetivo().GetBicho(), nullptr);
    EXPECT_EQ(asignada.GetObjetivo().GetBicho(), nullptr);
    EXPECT_EQ(asignada.GetObjeto(), nullptr);
    EXPECT_TRUE(OrdenSoldado::IsTipoObjetivo(21));
    EXPECT_TRUE(OrdenSoldado::IsTipoObjetivo(19));
    EXPECT_FALSE(OrdenSoldado::IsTipoObjetivo(24));
}

TEST_F(OrdenSoldadoTest, SaveBlockRoundTripsAndRefusesBadValues)
{
    MundoGrabaCargaBichos hook({&personaje}, nullptr);
    OrdenSoldado orden(8, PosMundo{1, 2, 3, nullptr}, 0x1234u, 1e8f, 1, 0);
    orden.SetObjeto(&personaje);
    orden.GetObjetivo().SetBicho(&personaje);
    orden.SetUltimoValor(6);
    FlujoEscrituraMemoria escrito(128, 128);
    ASSERT_EQ(orden.GrabaCarga(GRABA, &escrito), 0);
    uint32_t n = 0;
    const uint8_t* d = escrito.GetDatos(n);
    const std::vector<uint8_t> bytes(d, d + n);
    EscribeSemillaFuzz("BRDL_SEMILLAS_COLA_PATRULLA", "orden", 1, bytes);

    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), n);
    OrdenSoldado leida;
    ASSERT_EQ(leida.GrabaCarga(CARGA, &lectura), 0);
    EXPECT_TRUE(leida.IsIgual(orden));
    EXPECT_EQ(leida.GetObjeto(), &personaje);

    struct Caso {
        const char* nombre;
        size_t posicion;
        uint8_t valor;
    };
    // The kind is the first word, the run flag follows the kind and the speed.
    for (const Caso c : {Caso{"kind 38", 0, 38}, Caso{"run flag 2", 8, 2}}) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint8_t> danado = bytes;
        danado[c.posicion] = c.valor;
        lectura.SetDatos(danado.data(), n);
        OrdenSoldado mala;
        EXPECT_EQ(mala.GrabaCarga(CARGA, &lectura), 1);
    }
    for (uint32_t corto = 0; corto < n; ++corto) {
        lectura.SetDatos(bytes.data(), corto);
        OrdenSoldado mala;
        EXPECT_EQ(mala.GrabaCarga(CARGA, &lectura), 1) << corto;
    }
}

}  // namespace
