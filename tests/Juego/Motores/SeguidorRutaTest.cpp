// The route follower against a scripted motor: the orders it gives for each leg kind, the rounds
// of one call, the states it publishes, the speeds after transitions and the height profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/EscenaBusqueda.h"
#include "Juego/Motores/SeguidorRuta.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/ConstruyeCamino.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/Motor.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// A motor that records the orders it is given and, after each, takes the next state of its
// script (the default once the script is used up).
class MotorGuion : public Motor {
public:
    struct Orden {
        std::string nombre;
        Vector3D destino;
        float velocidad = 0.0f;
    };
    std::vector<Orden> ordenes;
    std::vector<int32_t> guion;
    size_t siguiente = 0;
    int32_t porDefecto = MOV_TERMINADO;

    void PonEstado(int32_t valor) { estado = valor; }
    void Responde(const char* nombre, const PosMundo* d, float v)
    {
        ordenes.push_back({nombre, d ? Vector3D{d->x, d->y, d->z} : Vector3D{}, v});
        estado = siguiente < guion.size() ? guion[siguiente++] : porDefecto;
    }

    bool IrAPosicion(const PosMundo* d, float v, uint32_t) override
    {
        Responde("IrAPosicion", d, v);
        return true;
    }
    void SigueCamino(const PosMundo* d, TramoPoligono*, float v, const Vector3D*, uint32_t) override
    {
        Responde("SigueCamino", d, v);
    }
    void IrAPosicion3D(const PosMundo* d, float v, uint32_t) override { Responde("IrAPosicion3D", d, v); }
    void SigueCamino3D(const PosMundo* d, TramoPoligono*, float v, uint32_t) override
    {
        Responde("SigueCamino3D", d, v);
    }
    void SaltaVallaEnRuta(Bicho*, const Vector3D*, const Vector3D* aterrizaje) override
    {
        const PosMundo d{aterrizaje->x, aterrizaje->y, aterrizaje->z, nullptr};
        Responde("SaltaVallaEnRuta", &d, 0.0f);
    }
    bool AtraviesaPaso(TramoPoligono* tramo) override
    {
        precipicio = tramo;
        Responde("AtraviesaPaso", nullptr, 0.0f);
        return true;
    }
    TramoPoligono* precipicio = nullptr;
    void Para() override { ordenes.push_back({"Para", {}, 0.0f}); }
    bool UsaAutoTransfer() override
    {
        Responde("UsaAutoTransfer", nullptr, 0.0f);
        return true;
    }
    bool PonPostura11() override
    {
        ordenes.push_back({"PonPostura11", {}, 0.0f});
        return true;
    }
    void SetOpcionRuta(int32_t) override {}
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
};

class BichoRuta : public Bicho {
public:
    BichoRuta()
    {
        SetNombre("ANDARIN");
        SetCargado(1);
    }
};

class SeguidorRutaPrueba : public ::testing::Test {
public:
    void SetUp() override
    {
        motor.ordenes.clear();
        motor.guion.clear();
        motor.siguiente = 0;
        motor.porDefecto = MOV_TERMINADO;
        motor.PonEstado(MOV_PARADO);
        ASSERT_EQ(motor.SetBicho(&bicho), 0);
        bicho.SetMotor(&motor);
        ASSERT_EQ(seguidor.SetBicho(&bicho), 0);
        seguidor.SetVelocidad(3.5f);
        camino.Reinicia();
    }
    void TearDown() override { bicho.SetMotor(nullptr); }

    // A route of floor legs to the points, from the origin to the destination.
    void Ruta(const std::vector<Vector3D>& puntos, Vector3D origen, Vector3D destino)
    {
        ASSERT_EQ(camino.CreaEtapas(static_cast<int32_t>(puntos.size()) + 1), 0);
        for (size_t i = 0; i < puntos.size(); ++i) camino.GetEtapa(static_cast<int32_t>(i) + 1)->punto = puntos[i];
        camino.origen = origen;
        camino.destino = destino;
        camino.configurado = 1;
        seguidor.SetCamino(&camino);
    }
    std::vector<std::string> Nombres() const
    {
        std::vector<std::string> n;
        for (const auto& o : motor.ordenes) n.push_back(o.nombre);
        return n;
    }

    BichoRuta bicho;
    MotorGuion motor;
    SeguidorRuta seguidor;
    Camino camino;
};

TEST_F(SeguidorRutaPrueba, RouteWithoutLegsGoesStraightToTheDestination)
{
    Ruta({}, {0, 0, 0}, {30, 4, 0});
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    ASSERT_EQ(motor.ordenes.size(), 1u);
    EXPECT_EQ(motor.ordenes[0].nombre, "IrAPosicion");
    EXPECT_EQ(motor.ordenes[0].destino, (Vector3D{30, 4, 0}));
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_LLEGADO);
    EXPECT_FALSE(seguidor.IsSiguiendo());
}

TEST_F(SeguidorRutaPrueba, MotorArrivingAtOnceTakesEveryTargetInOneCall)
{
    Ruta({{10, 0, 0}, {20, 0, 0}}, {0, 0, 0}, {30, 0, 0});
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"SigueCamino", "SigueCamino", "IrAPosicion"}));
    EXPECT_EQ(motor.ordenes[1].destino, (Vector3D{20, 0, 0}));
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_LLEGADO);
}

TEST_F(SeguidorRutaPrueba, MovingMotorIsWatchedTickByTick)
{
    Ruta({{10, 0, 0}}, {0, 0, 0}, {30, 0, 0});
    motor.porDefecto = MOV_EN_CURSO;
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_EN_CURSO);
    EXPECT_TRUE(seguidor.IsSiguiendo());
    EXPECT_EQ(seguidor.Actualiza(), SEGUIDOR_EN_CURSO);
    EXPECT_EQ(motor.ordenes.size(), 1u);
    motor.PonEstado(MOV_TERMINADO);
    EXPECT_EQ(seguidor.Actualiza(), SEGUIDOR_EN_CURSO);
    ASSERT_EQ(motor.ordenes.size(), 2u);
    EXPECT_EQ(motor.ordenes[1].nombre, "IrAPosicion");
    motor.PonEstado(MOV_TERMINADO);
    EXPECT_EQ(seguidor.Actualiza(), SEGUIDOR_LLEGADO);
    EXPECT_FALSE(seguidor.IsSiguiendo());
}

TEST_F(SeguidorRutaPrueba, MotorThatStaysIdleOrBlocksFails)
{
    struct Caso {
        const char* nombre;
        int32_t estadoMotor;
    };
    for (const Caso& c : {Caso{"idle", MOV_PARADO}, Caso{"blocked", MOV_BLOQUEADO}}) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        Ruta({{10, 0, 0}, {20, 0, 0}}, {0, 0, 0}, {30, 0, 0});
        motor.porDefecto = MOV_EN_CURSO;
        seguidor.Inicia(0, SEGUIDOR_ORDEN);
        ASSERT_EQ(seguidor.GetEstado(), SEGUIDOR_EN_CURSO);
        motor.PonEstado(c.estadoMotor);
        EXPECT_EQ(seguidor.Actualiza(), SEGUIDOR_FALLIDO);
        EXPECT_FALSE(seguidor.IsSiguiendo());
        EXPECT_EQ(motor.ordenes.size(), 1u);
    }
}

TEST_F(SeguidorRutaPrueba, LegKindsOfTenOrMoreFailTheRoute)
{
    struct Caso {
        int32_t etapas;
        int32_t etapaMala;
        int32_t tipo;
    };
    for (const Caso& c : {Caso{1, 1, 10}, Caso{2, 1, 12}, Caso{2, 2, 10}}) {
        SCOPED_TRACE(testing::Message() << c.etapas << " legs, leg " << c.etapaMala << " of kind " << c.tipo);
        SetUp();
        std::vector<Vector3D> puntos;
        for (int32_t i = 1; i <= c.etapas; ++i) puntos.push_back({10.0f * i, 0, 0});
        Ruta(puntos, {0, 0, 0}, {50, 0, 0});
        camino.GetEtapa(c.etapaMala)->tipo = c.tipo;
        seguidor.Inicia(0, SEGUIDOR_ORDEN);
        EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_FALLIDO);
        EXPECT_FALSE(seguidor.IsSiguiendo());
    }
}

TEST_F(SeguidorRutaPrueba, FenceJumpIntoWaterSwitchesToSwimmingSpeed)
{
    prueba::PoligonoSuelto orilla({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    prueba::PoligonoSuelto agua({{10, 0}, {20, 0}, {20, 10}, {10, 10}});
    agua.p.tipoTerreno = TERRENO_AGUA;
    PasoValla v;
    v.inicio = {8, 5, 0};
    v.llegada = {13, 5, 0};
    v.poligonoLlegada = &agua.p;
    ASSERT_EQ(orilla.p.auxiliares.Anade(1), 0);
    orilla.p.auxiliares[0] = v;
    struct Caso {
        bool corre;
        float velocidad;
    };
    for (const Caso& c : {Caso{false, 2.9f}, Caso{true, 3.8f}}) {
        SCOPED_TRACE(c.corre);
        SetUp();
        seguidor.SetCorre(c.corre);
        Ruta({{13, 5, 0}}, {2, 5, 0}, {18, 5, 0});
        EtapaCamino& salto = *camino.GetEtapa(0);
        salto.tipo = LOCALIZACION_VALLA;
        salto.poligono = &orilla.p;
        salto.indicePaso = 0;
        motor.porDefecto = MOV_EN_CURSO;
        seguidor.Inicia(0, SEGUIDOR_ORDEN);
        ASSERT_EQ(Nombres(), (std::vector<std::string>{"SaltaVallaEnRuta"}));
        EXPECT_TRUE(seguidor.IsEnTransicion());
        motor.PonEstado(MOV_TERMINADO);
        seguidor.Actualiza();
        ASSERT_EQ(motor.ordenes.size(), 2u);
        EXPECT_EQ(motor.ordenes[1].nombre, "IrAPosicion");
        EXPECT_FLOAT_EQ(motor.ordenes[1].velocidad, c.velocidad);
        EXPECT_FLOAT_EQ(seguidor.GetVelocidadActual(), c.velocidad);
    }
}

// A walk whose straight line goes down a cliff, from the search through the builder: the walker
// goes to the cliff's edge, jumps off it there and walks on from where it lands.
TEST_F(SeguidorRutaPrueba, StraightWalkDownACliffJumpsAtItsEdge)
{
    auto lista = prueba::EscenaRejilla(4, 1, [](int32_t c, int32_t, demo::PoligonoSector& p) {
        if (c == 0) demo::PonPlano(p, 80.0f);
    });
    ASSERT_TRUE(lista);
    GeometriaEscenario* g = lista->GetGeometria(0);
    PoligonoMapa* cima = g->GetPoligonoPorIndice(0);
    TramoPoligono* borde = cima->BuscaTramoVecino(g->GetPoligonoPorIndice(1));
    prueba::EntornoBusquedaPrueba entorno;
    Buscador buscador(&entorno);
    ASSERT_EQ(buscador.Inicializa(64), 0);
    ResultadoRuta resultado;
    FlagsMovimiento flags;
    const Vector3D desde{5, 5, 80}, hasta{35, 5, 0};
    ASSERT_EQ(buscador.CompruebaMovimiento(&bicho, cima, desde, g->GetPoligonoPorIndice(3), hasta, &resultado,
                                           TMOV_ALIADO, 0x77F, &flags, 1, false, -1.0f),
              0);
    BichoCamino quien;
    quien.posicion = desde;
    quien.poligono = cima;
    ASSERT_EQ(ConstruyeCamino(&quien, &camino, &resultado, 0.0f, TMOV_ALIADO, 0, &entorno), 0);
    seguidor.SetCamino(&camino);
    motor.porDefecto = MOV_EN_CURSO;
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    // Each order runs until the motor says it is done; the walker never goes straight for the floor below.
    for (int32_t i = 0; i < 8 && seguidor.IsSiguiendo(); ++i) {
        motor.PonEstado(MOV_TERMINADO);
        seguidor.Actualiza();
    }
    const std::vector<std::string> nombres = Nombres();
    const auto salto = std::find(nombres.begin(), nombres.end(), "AtraviesaPaso");
    ASSERT_NE(salto, nombres.end()) << ::testing::PrintToString(nombres);
    EXPECT_EQ(motor.precipicio, borde);
    // Before the jump the walker goes no further than the cliff's edge.
    for (auto it = nombres.begin(); it != salto; ++it)
        EXPECT_LE(motor.ordenes[size_t(it - nombres.begin())].destino.x, 10.0f) << *it;
    // After it, on to the goal.
    ASSERT_NE(salto + 1, nombres.end());
    EXPECT_EQ(motor.ordenes.back().destino, hasta);
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_LLEGADO);
}

TEST_F(SeguidorRutaPrueba, CrouchPointIsReachedThenTheLegIsWalkedCrouched)
{
    Ruta({{20, 0, 0}}, {0, 0, 0}, {30, 0, 0});
    EtapaCamino& p = *camino.GetEtapa(0);
    p.cambiaPostura = 1;
    p.tipoPostura = 3;
    p.puntoPostura = {8, 0, 0};
    seguidor.Inicia(0, SEGUIDOR_ORDEN | SEGUIDOR_LEVANTA);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"IrAPosicion", "PonPostura11", "SigueCamino", "IrAPosicion"}));
    EXPECT_EQ(motor.ordenes[0].destino, (Vector3D{8, 0, 0}));
    EXPECT_FLOAT_EQ(motor.ordenes[2].velocidad, 2.0f);
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_LLEGADO);
    // Without the stand-up or special-fence option the mark is not acted on.
    SetUp();
    Ruta({{20, 0, 0}}, {0, 0, 0}, {30, 0, 0});
    camino.GetEtapa(0)->cambiaPostura = 1;
    camino.GetEtapa(0)->tipoPostura = 3;
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"SigueCamino", "IrAPosicion"}));
}

TEST_F(SeguidorRutaPrueba, CrouchMarkFollowsWhatTheBodyIsDoing)
{
    // A body already crouched walks on crouched without being told again; the kind its
    // behaviour publishes does not count.
    struct Caso {
        const char* nombre;
        int32_t estadoFisico;
        int32_t tipoCompor;
        std::vector<std::string> ordenes;
    };
    const Caso casos[] = {
        {"crouched", FST_AGACHADO, 0, {"IrAPosicion", "SigueCamino", "IrAPosicion"}},
        {"on foot, behaviour kind 11", FST_ANDANDO, 11, {"IrAPosicion", "PonPostura11", "SigueCamino", "IrAPosicion"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        bicho.SetEstadoFisico(c.estadoFisico);
        bicho.PonTipoCompor(c.tipoCompor);
        Ruta({{20, 0, 0}}, {0, 0, 0}, {30, 0, 0});
        camino.GetEtapa(0)->cambiaPostura = 1;
        camino.GetEtapa(0)->tipoPostura = 3;
        camino.GetEtapa(0)->puntoPostura = {8, 0, 0};
        seguidor.Inicia(0, SEGUIDOR_ORDEN | SEGUIDOR_LEVANTA);
        EXPECT_EQ(Nombres(), c.ordenes);
    }
}

TEST_F(SeguidorRutaPrueba, TransferLegUsesTheTransferUnlessAlreadyThere)
{
    prueba::PoligonoSuelto llegada({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Caso {
        const char* nombre;
        PoligonoMapa* suelo;
        const char* primera;
    };
    for (const Caso& c : {Caso{"elsewhere", nullptr, "UsaAutoTransfer"}, Caso{"on it", &llegada.p, "IrAPosicion"}}) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        bicho.SetPoligono(c.suelo);
        Ruta({{5, 5, 0}, {20, 5, 0}}, {0, 0, 0}, {30, 0, 0});
        camino.GetEtapa(1)->tipo = LOCALIZACION_TRANSFER;
        camino.GetEtapa(1)->poligono = &llegada.p;
        seguidor.Inicia(0, SEGUIDOR_ORDEN);
        ASSERT_FALSE(motor.ordenes.empty());
        EXPECT_EQ(motor.ordenes[0].nombre, c.primera);
    }
    bicho.SetPoligono(nullptr);
}

TEST_F(SeguidorRutaPrueba, DefaultSpeedTable)
{
    const float esperadas[] = {3.5f, 5.0f, 2.0f, 2.9f, 3.8f, 2.0f, 3.0f, 2.0f, 0.1f};
    for (int32_t c = 0; c < 9; ++c) EXPECT_FLOAT_EQ(SeguidorRuta::GetVelocidad(&bicho, c), esperadas[c]) << c;
    EXPECT_FLOAT_EQ(SeguidorRuta::GetVelocidad(&bicho, -1), 0.1f);
}

TEST_F(SeguidorRutaPrueba, HeightProfileAddsDistancesLegByLeg)
{
    Ruta({{10, 0, 0}, {20, 0, 4}}, {0, 0, 0}, {30, 0, 0});
    seguidor.Inicia(0, SEGUIDOR_ORDEN | SEGUIDOR_PERFIL_ALTURA);
    ASSERT_EQ(seguidor.GetNumPuntosPerfil(), 4);
    const float* q = seguidor.GetPerfil();
    const float esperado[] = {0, 0, 10, 0, 20, 4, 30, 0};
    for (int32_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(q[i], esperado[i]) << i;
    // Every order is 3D, the first leg lifted onto the line towards the higher waypoint.
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"SigueCamino3D", "SigueCamino3D", "IrAPosicion3D"}));
    EXPECT_FLOAT_EQ(motor.ordenes[0].destino.z, 2.0f);
    EXPECT_FLOAT_EQ(motor.ordenes[1].destino.z, 4.0f);
}

TEST_F(SeguidorRutaPrueba, CancelAndStopWhileFollowing)
{
    Ruta({{10, 0, 0}}, {0, 0, 0}, {30, 0, 0});
    motor.porDefecto = MOV_EN_CURSO;
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    seguidor.Detiene();
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_EN_CURSO);
    EXPECT_TRUE(seguidor.IsMovimientoDirecto());
    motor.PonEstado(MOV_TERMINADO);
    EXPECT_EQ(seguidor.Actualiza(), SEGUIDOR_LLEGADO);
    seguidor.Inicia(0, SEGUIDOR_ORDEN);
    motor.PonEstado(MOV_EN_CURSO);
    seguidor.Actualiza();
    seguidor.Cancela();
    EXPECT_EQ(seguidor.GetEstado(), SEGUIDOR_PARADO);
    EXPECT_EQ(motor.ordenes.back().nombre, "Para");
}

}  // namespace

namespace {

// Where the profile's point count and presence word lie in a record.
constexpr size_t POS_CUENTA_PERFIL = 139;

class SeguidorRutaGuardado : public SeguidorRutaPrueba {
public:
    std::vector<uint8_t> Graba(SeguidorRuta& s)
    {
        FlujoEscrituraMemoria escritura(256, 256);
        EXPECT_EQ(s.Serializa(GRABA, &escritura), 0);
        uint32_t n = 0;
        const uint8_t* datos = escritura.GetDatos(n);
        return std::vector<uint8_t>(datos, datos + n);
    }
    int32_t Carga(SeguidorRuta& s, const std::vector<uint8_t>& bytes, size_t tamano)
    {
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bytes.data(), static_cast<uint32_t>(tamano));
        return s.Serializa(CARGA, &lectura);
    }
    // A follower half way along a route with a height profile.
    std::vector<uint8_t> GrabaEnCurso()
    {
        Ruta({{10, 0, 0}, {20, 0, 4}}, {0, 0, 0}, {30, 0, 0});
        motor.porDefecto = MOV_EN_CURSO;
        seguidor.Inicia(0, SEGUIDOR_ORDEN | SEGUIDOR_PERFIL_ALTURA);
        EXPECT_TRUE(seguidor.IsSiguiendo());
        return Graba(seguidor);
    }

    MundoGrabaCargaBichos mundo{{&bicho}, nullptr};
};

TEST_F(SeguidorRutaGuardado, RoundTripKeepsTheFollower)
{
    const std::vector<uint8_t> bytes = GrabaEnCurso();
    SeguidorRuta copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(copia.GetBicho(), &bicho);
    EXPECT_EQ(copia.GetEstado(), SEGUIDOR_EN_CURSO);
    EXPECT_TRUE(copia.IsSiguiendo());
    EXPECT_EQ(copia.GetSiguienteEtapa(), seguidor.GetSiguienteEtapa());
    ASSERT_EQ(copia.GetNumPuntosPerfil(), 4);
    EXPECT_FLOAT_EQ(copia.GetPerfil()[4], 20.0f);
    EXPECT_EQ(Graba(copia), bytes);
    // Unconfigured: the flag alone.
    SeguidorRuta vacio;
    EXPECT_EQ(Graba(vacio), std::vector<uint8_t>{0});
}

TEST_F(SeguidorRutaGuardado, NameFieldIsReadUpToItsFirstZero)
{
    std::vector<uint8_t> bytes = GrabaEnCurso();
    // "ANDARIN", its zero, then bytes that are not part of the name.
    std::memset(&bytes[7 + 8], 'X', 32 - 8);
    SeguidorRuta copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(copia.GetBicho(), &bicho);
    // A field with no zero at all is a name of 32 characters: no such bicho, but nothing is lost.
    std::memset(&bytes[7], 'Y', 32);
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(copia.GetBicho(), nullptr);
    EXPECT_EQ(copia.GetNumPuntosPerfil(), 4);
}

TEST_F(SeguidorRutaGuardado, DamagedRecordsFailAndLeaveTheFollowerReset)
{
    const std::vector<uint8_t> bytes = GrabaEnCurso();
    for (size_t n = 0; n < bytes.size(); ++n) {
        SeguidorRuta copia;
        ASSERT_EQ(Carga(copia, bytes, n), 1) << n << " of " << bytes.size() << " bytes";
        EXPECT_EQ(copia.GetBicho(), nullptr);
        EXPECT_EQ(copia.GetNumPuntosPerfil(), 0);
    }
    struct Caso {
        const char* nombre;
        size_t posicion;
        uint32_t valor;
    };
    const Caso casos[] = {
        {"point count beyond the bytes left", POS_CUENTA_PERFIL, 0x7FFFFFFF},
        {"negative point count", POS_CUENTA_PERFIL, 0xFFFFFFFF},
        {"presence word 2", POS_CUENTA_PERFIL + 4, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint8_t> malos = bytes;
        for (int32_t k = 0; k < 4; ++k) malos[c.posicion + k] = static_cast<uint8_t>(c.valor >> (8 * k));
        SeguidorRuta copia;
        EXPECT_EQ(Carga(copia, malos, malos.size()), 1);
        EXPECT_EQ(copia.GetPerfil(), nullptr);
        EXPECT_FALSE(copia.IsSiguiendo());
    }
}

}  // namespace

namespace {

// An interior door between two rooms: room A (x 0..10), the door polygon (x 10..20), room B
// (x 20..30); the door's two sides stand at (5, 5) in A and (25, 5) in B.
class SeguidorRutaPuerta : public SeguidorRutaPrueba {
public:
    void SetUp() override
    {
        SeguidorRutaPrueba::SetUp();
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 10, 10, 0);
        prueba::Caja(malla, 10, 0, 20, 10, 0);
        prueba::Caja(malla, 20, 0, 30, 10, 0);
        lista = prueba::CargaEscena(malla.Termina("PUERTA", {"Z"}));
        ASSERT_TRUE(lista);
        GeometriaEscenario* g = lista->GetGeometria(0);
        a = g->GetPoligonoPorIndice(0);
        hueco = g->GetPoligonoPorIndice(1);
        b = g->GetPoligonoPorIndice(2);
        bicho.PonPosicion({5, 5, 0});
        bicho.SetPoligono(a);
        bicho.SetEscenario(GetEscenarioDePoligono(a));
        PuertaRuta datos;
        datos.abierta = true;
        datos.posiciones[0] = {{5, 5, 0}, a};
        datos.posiciones[1] = {{25, 5, 0}, b};
        entorno.sobre[hueco] = &puerta;
        entorno.puertas[&puerta] = datos;
        seguidor.SetEntorno(&entorno);
        Ruta({{10, 5, 0}, {25, 5, 0}}, {5, 5, 0}, {25, 5, 0});
        camino.GetEtapa(0)->poligono = a;
        camino.GetEtapa(1)->poligono = hueco;
        camino.GetEtapa(1)->tipo = LOCALIZACION_PUERTA_CERRADA;
        camino.GetEtapa(2)->poligono = b;
    }
    void TearDown() override
    {
        a->ocupantes.Libera();
        cajon.SueltaVolumenColision();
        SeguidorRutaPrueba::TearDown();
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa *a = nullptr, *hueco = nullptr, *b = nullptr;
    prueba::EntornoBusquedaPrueba entorno;
    Bicho puerta;
    Bicho cajon;
    Poligono volumenCajon;
};

TEST_F(SeguidorRutaPuerta, TeleportCrossingWhoseEntryCannotLeaveAnOccupantFails)
{
    struct Caso {
        const char* nombre;
        bool cajon;
        int32_t estado;
    };
    for (const Caso& c :
         {Caso{"free entry", false, SEGUIDOR_EN_CURSO}, Caso{"crate up to the door", true, SEGUIDOR_FALLIDO}}) {
        SCOPED_TRACE(c.nombre);
        if (c.cajon) {
            // A crate from x 6 to 10 right across room A's side of the door.
            const Punto2D esquinas[] = {{-2, -20}, {-2, 20}, {2, 20}, {2, -20}};
            ASSERT_EQ(volumenCajon.SetPoligono(30, 4, esquinas), 0);
            cajon.PonPosicion({8, 5, 0});
            cajon.SetVolumenColision(&volumenCajon);
            cajon.SetPoligono(a);
            cajon.SetEscenario(GetEscenarioDePoligono(a));
            a->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
            ASSERT_GE(a->ocupantes.Anade(1), 0);
            a->ocupantes[0] = std::make_unique<ReferenciaSolido>();
            a->ocupantes[0]->SetBicho(&cajon);
        }
        seguidor.Inicia(0, SEGUIDOR_ORDEN | SEGUIDOR_TELETRANSPORTE);
        ASSERT_EQ(seguidor.GetEstado(), SEGUIDOR_EN_CURSO);
        EXPECT_EQ(seguidor.GetPoligonoCruce(), hueco);
        EXPECT_EQ(seguidor.Actualiza(), c.estado);
        EXPECT_EQ(seguidor.IsSiguiendo(), c.estado == SEGUIDOR_EN_CURSO);
    }
}

}  // namespace
