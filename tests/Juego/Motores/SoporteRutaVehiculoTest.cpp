// The vehicle route supports: their pool of 20, and a drive along a route of three edges by a
// motor that records its orders (a change of edge at each inner node, then the final parameter),
// with pause, resume, a block and a stop; a support saved mid-drive and loaded back into its own
// pool slot drives on with the same orders, and bad blocks are refused.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/SemillaFuzz.h"
#include "data/FicheroDatos.h"

#include <cstring>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MotorRailesPrueba : public Motor {
public:
    std::vector<std::string> ordenes;
    int32_t pausas = 0, reanudaciones = 0, paradas = 0;
    void PonEstado(int32_t valor) { estado = valor; }
    void CambiaDeArista(NodoManiobras* nodo, AristaManiobras* siguiente, int32_t) override
    {
        ordenes.push_back("nodo " + std::to_string(nodo ? nodo->id : -1) + " arista " +
                          std::to_string(siguiente ? siguiente->id : -1));
        estado = MOV_EN_CURSO;
    }
    void IrAParametroArista(float t, int32_t) override
    {
        ordenes.push_back("hasta " + std::to_string(int(t * 100)));
        estado = MOV_EN_CURSO;
    }
    void Para() override { ++paradas; }
    void Pausa() override { ++pausas; }
    void Reanuda() override { ++reanudaciones; }
    int32_t InicioTick() override { return 0; }
    int32_t Serializa(int32_t, FlujoGrabaCarga*) override { return 0; }
};

class Soportes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(
            fichero.LeeTexto("( [ .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 100 0 0 ) ]"
                             "              [ .ID 3 .POS ( 200 0 0 ) ] [ .ID 4 .POS ( 300 0 0 ) ] )"
                             "  .ARISTAS ( [ .TIPO NORMAL .ID 11 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ]"
                             "             [ .TIPO NORMAL .ID 12 .NODO0 2 .NODO1 3 .R1 ( 100 0 ) .R4 ( 100 0 ) ]"
                             "             [ .TIPO NORMAL .ID 13 .NODO0 3 .NODO1 4 .R1 ( 100 0 ) .R4 ( 100 0 ) ] ) ] )",
                             nullptr),
            0);
        banco.Inicializa();
        ASSERT_EQ(LeeGrafosManiobra(fichero.GetRaiz(), banco), 0);
        // Scenario 0, as a world's scenario names would give it to the graph and its nodes.
        banco.GetGrafoPorIndice(0)->SetEscenario(0);
        for (int32_t id = 1; id <= 4; ++id) banco.GetGrafoPorIndice(0)->BuscaNodo(id)->escenario = 0;
        ASSERT_EQ(BuscaRutaManiobra::Inicializa(16), 0);
        SetBancoGrafosSoportes(&banco);
        ASSERT_EQ(CreaPoolSoportesRuta(20), 0);
        vehiculo.SetEscenario(0);
        vehiculo.PonPosicion({20, 0, 0});
        vehiculo.SetAngulo(0);
        vehiculo.SetMotor(&motor);
    }
    void TearDown() override
    {
        vehiculo.SetMotor(nullptr);
        LiberaPoolSoportesRuta();
        SetBancoGrafosSoportes(nullptr);
        BuscaRutaManiobra::Libera();
    }

    FicheroDatosTexto fichero;
    BancoGrafosManiobra banco;
    MotorRailesPrueba motor;
    Bicho vehiculo;
};

}  // namespace

TEST_F(Soportes, APoolOfTwentyAndTheLastMovingIntoAFreedSlot)
{
    std::vector<SoporteRutaVehiculo*> soportes(20, nullptr);
    for (int32_t i = 0; i < 20; ++i) {
        ASSERT_EQ(CreaSoporteRutaVehiculo(soportes[size_t(i)]), 0);
        EXPECT_EQ(soportes[size_t(i)]->indicePool, i);
    }
    SoporteRutaVehiculo* vigesimoPrimero = nullptr;
    EXPECT_EQ(CreaSoporteRutaVehiculo(vigesimoPrimero), 1);
    EXPECT_EQ(vigesimoPrimero, nullptr);
    SoporteRutaVehiculo* ultimo = soportes[19];
    LiberaSoporteRutaVehiculo(soportes[3]);
    EXPECT_EQ(soportes[3], nullptr);
    EXPECT_EQ(GetNumSoportesRuta(), 19);
    EXPECT_EQ(GetSoporteRuta(3), ultimo);
    EXPECT_EQ(ultimo->indicePool, 3);
    EXPECT_EQ(GetSoporteRuta(19), nullptr);
    EXPECT_EQ(CreaSoporteRutaVehiculo(soportes[3]), 0);
    LiberaPoolSoportesRuta();
    EXPECT_EQ(CreaSoporteRutaVehiculo(vigesimoPrimero), 1);  // no pool
}

TEST_F(Soportes, ADriveNodeByNode)
{
    SoporteRutaVehiculo* s = nullptr;
    ASSERT_EQ(CreaSoporteRutaVehiculo(s), 0);
    EXPECT_EQ(s->PideRutaAArista(banco.GetGrafoPorIndice(0)->BuscaArista(13), 0.5f, 1.0f, 0), 1);  // not set up
    ASSERT_EQ(s->Inicializa(), 0);
    EXPECT_EQ(s->SetVehiculo(nullptr), 1);
    ASSERT_EQ(s->SetVehiculo(&vehiculo), 0);
    ASSERT_EQ(s->PideRutaAArista(banco.GetGrafoPorIndice(0)->BuscaArista(13), 0.5f, 1.0f, 0), 0);
    EXPECT_EQ(s->GetPeticion()->aristas, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(s->GetPeticion()->nodos, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(motor.ordenes, (std::vector<std::string>{"nodo 2 arista 12"}));
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::CONDUCIENDO);

    s->Pausa();
    s->Pausa();
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::PAUSADO);
    s->Reanuda();
    s->Reanuda();
    EXPECT_EQ(motor.pausas, 1);
    EXPECT_EQ(motor.reanudaciones, 1);

    s->Actualiza();  // still on its way
    EXPECT_EQ(motor.ordenes.size(), 1u);
    motor.PonEstado(MOV_TERMINADO);
    s->Actualiza();
    motor.PonEstado(MOV_TERMINADO);
    s->Actualiza();
    EXPECT_EQ(motor.ordenes, (std::vector<std::string>{"nodo 2 arista 12", "nodo 3 arista 13", "hasta 50"}));
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::CONDUCIENDO);
    motor.PonEstado(MOV_TERMINADO);
    s->Actualiza();
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::LLEGADO);
    EXPECT_FALSE(s->IsSiguiendo());

    // A blocked motor ends the drive blocked; a stop resets the request.
    motor.PonEstado(MOV_EN_CURSO);
    ASSERT_EQ(s->PideRutaAArista(banco.GetGrafoPorIndice(0)->BuscaArista(12), 0.5f, 1.0f, 0), 0);
    motor.PonEstado(MOV_BLOQUEADO);
    s->Actualiza();
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::BLOQUEADO);
    s->Detiene();
    EXPECT_EQ(s->GetEstado(), SeguidorManiobras::PARADO);
    EXPECT_EQ(s->GetPeticion()->GetNumAristas(), 0);
    EXPECT_GE(motor.paradas, 1);

    // Behind the vehicle on its own edge without a way round: refused, the request reset.
    EXPECT_EQ(s->PideRutaAArista(banco.GetGrafoPorIndice(0)->BuscaArista(11), 0.05f, 1.0f, 0), 1);
    EXPECT_EQ(s->GetPeticion()->GetNumAristas(), 0);
    EXPECT_FALSE(s->IsSiguiendo());
}

TEST_F(Soportes, ASupportLoadedMidDriveGoesBackIntoItsSlotAndDrivesOn)
{
    vehiculo.SetNombre("CAMION");
    MundoGrabaCargaBichos mundo({&vehiculo}, nullptr);
    std::vector<SoporteRutaVehiculo*> soportes(4, nullptr);
    for (SoporteRutaVehiculo*& s : soportes) ASSERT_EQ(CreaSoporteRutaVehiculo(s), 0);
    LiberaSoporteRutaVehiculo(soportes[1]);  // the last one moves into slot 1
    SoporteRutaVehiculo* s = soportes[3];
    ASSERT_EQ(s->indicePool, 1);
    ASSERT_EQ(s->Inicializa(), 0);
    ASSERT_EQ(s->SetVehiculo(&vehiculo), 0);
    ASSERT_EQ(s->PideRutaAArista(banco.GetGrafoPorIndice(0)->BuscaArista(13), 0.5f, 3.0f, 0), 0);
    // Saved while it runs onto edge 12: the change onto edge 13 at node 3 is still to come.
    const auto graba = [](SoporteRutaVehiculo* x) {
        return [x](int32_t d, FlujoGrabaCarga* f) { return x->Graba(d, f); };
    };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(graba(s));
    // BRDL_SEMILLAS_RUTAS_VEHICULO=<folder> writes the saved route bundles' fuzz seeds there
    // (fuzz/corpus/RutasVehiculoGuardadas; first byte 0: a route support).
    EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "soporte_conduciendo", 0, bytes);
    EscribeSemillaFuzz("BRDL_SEMILLAS_RUTAS_VEHICULO", "soporte_cortado", 0,
                       std::vector<uint8_t>(bytes.begin(), bytes.begin() + 20));

    // As a load does: a fresh pool, then the support read back and put into its saved slot, which
    // the pool's next new support leaves alone.
    ASSERT_EQ(CreaPoolSoportesRuta(20), 0);
    motor.ordenes.clear();
    auto* cargado = new SoporteRutaVehiculo;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(graba(cargado), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    ASSERT_EQ(cargado->TrasCargar(true), 0);
    EXPECT_EQ(GetSoporteRuta(1), cargado);
    EXPECT_EQ(GetNumSoportesRuta(), 1);
    SoporteRutaVehiculo* otro = nullptr;
    ASSERT_EQ(CreaSoporteRutaVehiculo(otro), 0);
    EXPECT_EQ(otro->indicePool, 0);
    EXPECT_EQ(GrabaEnMemoria(graba(cargado)), bytes);
    EXPECT_EQ(cargado->GetPeticion()->aristas, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(cargado->GetSeguidor()->GetVehiculo(), &vehiculo);
    EXPECT_TRUE(cargado->IsSiguiendo());
    for (int32_t i = 0; i < 3; ++i) {
        motor.PonEstado(MOV_TERMINADO);
        cargado->Actualiza();
    }
    EXPECT_EQ(motor.ordenes, (std::vector<std::string>{"nodo 3 arista 13", "hasta 50"}));
    EXPECT_EQ(cargado->GetEstado(), SeguidorManiobras::LLEGADO);
    // Freeing the support that sits apart from slot 0 keeps the pool whole.
    LiberaSoporteRutaVehiculo(otro);
    EXPECT_EQ(GetSoporteRuta(0), cargado);
    EXPECT_EQ(cargado->indicePool, 0);

    // Bad blocks: nothing is taken, nothing is left configured. Offsets from the start: configured
    // 0, bound 1, state 2, request presence 6, request configured 10, request state 11, edge count 15.
    std::vector<uint8_t> cuentaEnorme = bytes;
    cuentaEnorme[15 + 3] = 0x40;
    std::vector<uint8_t> cuentaNegativa = bytes;
    cuentaNegativa[15 + 3] = 0x80;
    std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - 3);
    // Three edges (12 bytes from 23), then the node count at 35: four nodes, one too many cut off
    // the end of the list would leave the follower reading past it.
    std::vector<uint8_t> nodosDeMenos = bytes;
    ASSERT_EQ(nodosDeMenos[35], 4);
    nodosDeMenos[35] = 3;
    nodosDeMenos.erase(nodosDeMenos.begin() + 39 + 4 + 12, nodosDeMenos.begin() + 39 + 4 + 16);
    std::vector<uint8_t> estadoSeguidor = bytes;
    // The follower's state follows its flag and the vehicle's name (a 4-byte length and the name).
    const size_t seguidor = bytes.size() - 11 - 12 - 4 - 7 - 1;
    ASSERT_EQ(std::memcmp(&bytes[seguidor + 4 + 1 + 4], "CAMION", 6), 0);
    estadoSeguidor[seguidor + 4 + 1 + 4 + 7] = 9;
    struct Caso {
        const char* nombre;
        std::vector<uint8_t> datos;
    };
    for (const Caso& c :
         {Caso{"an edge count beyond the bytes", cuentaEnorme}, Caso{"a negative count", cuentaNegativa},
          Caso{"cut", cortado}, Caso{"a follower state out of range", estadoSeguidor},
          Caso{"fewer nodes than the edges need", nodosDeMenos}}) {
        SCOPED_TRACE(c.nombre);
        SoporteRutaVehiculo x;
        EXPECT_NE(CargaDeMemoria(graba(&x), c.datos), 0);
        EXPECT_EQ(x.configurado, 0);
        EXPECT_EQ(x.GetPeticion(), nullptr);
    }
    // A slot taken by another support, or beyond the pool, gives the first free slot; a full pool
    // does not take it.
    for (int32_t slot : {0, 20}) {
        SCOPED_TRACE(slot);
        auto* x = new SoporteRutaVehiculo;
        ASSERT_EQ(CargaDeMemoria(graba(x), bytes), 0);
        x->indicePool = slot;
        ASSERT_EQ(x->TrasCargar(true), 0);
        EXPECT_EQ(x->indicePool, 1);
        EXPECT_EQ(GetSoporteRuta(1), x);
        LiberaSoporteRutaVehiculo(x);
    }
    std::vector<SoporteRutaVehiculo*> resto(19, nullptr);
    for (SoporteRutaVehiculo*& r : resto) ASSERT_EQ(CreaSoporteRutaVehiculo(r), 0);
    SoporteRutaVehiculo x;
    ASSERT_EQ(CargaDeMemoria(graba(&x), bytes), 0);
    EXPECT_EQ(x.TrasCargar(true), 1);
    EXPECT_FALSE(IsSoporteEnPool(&x));
}
