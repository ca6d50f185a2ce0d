// A carrier's cabin and a rider's passenger part: reading the cabin, who gets which seat, the
// access word while the carrier moves, reservations, the exit modes and where a passenger gets
// off, and the passenger part's save block.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Habitaculo.h"
#include "Juego/Bichos/PasajeroBicho.h"
#include "Juego/Bichos/ServiciosCabina.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t CLASE_WILLIS = 0x1;

// Three seats, the first a driver's; the exit place lies ahead of the jeep.
constexpr const char* JEEP = R"([ .TIPO WILLIS .POS_DEFECTO_SALIDA ( 100 0 0 ) .DATOS (
    [ .FLAGS ( COND ) .XYZ_DENTRO ( 0 30 0 ) ]
    [ .XYZ_DENTRO ( 0 30 0 ) ]
    [ .XYZ_DENTRO ( 0 -30 0 ) .SALIDA ( [ .ESTADO_FISICO FST_EN_PARACAIDAS .SEC SALTO ] ) ] ) ])";

// Reads a cabin node for a carrier.
struct Lectura {
    FicheroDatosTexto fichero;
    int32_t Lee(Habitaculo& h, Bicho& dueno, const char* texto)
    {
        if (fichero.LeeTexto(texto, nullptr) != 0) return -1;
        return h.Lee(&dueno, fichero.GetRaiz());
    }
};

void ConCilindro(Bicho& b, float radio, float altura)
{
    auto* c = new Cilindro;
    c->SetCilindro(altura, radio);
    b.SetVolumenColision(c);
}

// A world that names the bichos of a test.
class MundoNombres : public MundoGrabaCargaVacio {
public:
    std::vector<Bicho*> bichos;
    MundoNombres() { PonMundoGrabaCarga(this); }
    ~MundoNombres() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos)
            if (std::string(b->GetNombre()) == n) return b;
        return nullptr;
    }
};

// A jeep on the ground of a scene (0..400 by 0..400 at height 0, beside a ledge 400..600 at
// height 100), and riders with passenger parts: drivers of jeeps and plain allies.
class HabitaculoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosVehiculoBicho(&partes);
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 400, 400, 0.0f);
        prueba::Caja(malla, 400, 0, 600, 400, 100.0f);
        escena = prueba::CargaEscena(malla.Termina("CUADRA", {"Z"}));
        ASSERT_TRUE(escena);
        jeep.SetNombre("Jeep");
        ConCilindro(jeep, 40, 30);
        jeep.PonPosicion({350, 200, 0});
        jeep.SetPoligono(Suelo());
        cabina = new Habitaculo;
        jeep.SetHabitaculo(cabina);
    }
    void TearDown() override
    {
        for (auto& b : riders) partes.DestruyePasajero(b->GetPasajero()), b->SetPasajero(nullptr);
        jeep.SetHabitaculo(nullptr);
        partes.DestruyeHabitaculo(cabina);
        PonServiciosVehiculoBicho(nullptr);
    }
    PoligonoMapa* Suelo() { return &prueba::Poligono(*escena->GetGeometria(0), 0); }
    // A rider beside the jeep: a driver of jeeps or a plain ally.
    Bicho& Rider(const char* nombre, bool conductor)
    {
        riders.push_back(std::make_unique<Bicho>());
        Bicho& b = *riders.back();
        b.SetNombre(nombre);
        b.SetBandoDefinido(0);
        b.SetEstado(PALABRA_CONDUCIBLES, conductor ? CLASE_WILLIS : ACCESO_ALIADOS);
        ConCilindro(b, 10, 40);
        b.PonPosicion({300, 100, 0});
        b.SetPoligono(Suelo());
        b.SetPasajero(partes.CreaPasajero());
        EXPECT_EQ(partes.InicializaPasajero(b.GetPasajero(), &b, nullptr), 0);
        return b;
    }
    void LeeJeep(const char* texto = JEEP) { ASSERT_EQ(lectura.Lee(*cabina, jeep, texto), 0); }

    ServiciosVehiculoBichoCabina partes;
    std::unique_ptr<ListaGeometriasEscenario> escena;
    Bicho jeep;
    Habitaculo* cabina = nullptr;
    Lectura lectura;
    std::vector<std::unique_ptr<Bicho>> riders;
};

// What a cabin reads: its kind's number and flags, its seats, and the refusals.
TEST_F(HabitaculoTest, ReadingTheCabin)
{
    struct Caso {
        const char* nombre;
        const char* texto;
        int32_t resultado;
        int32_t tipo;
        uint32_t plazas;
    };
    const Caso casos[] = {
        {"a jeep", JEEP, 0, HAB_WILLIS, 3},
        {"no COND no seats", "[ .TIPO WILLIS .DATOS ( [ ] [ ] ) ]", 0, HAB_WILLIS, 0},
        {"an undriven kind needs no COND", "[ .TIPO SILLA .DATOS ( [ ] [ ] ) ]", 0, HAB_SILLA, 2},
        {"no DATOS", "[ .TIPO WILLIS ]", 1, HAB_DESCONOCIDO, 0},
        {"empty DATOS", "[ .TIPO WILLIS .DATOS ( ) ]", 1, HAB_DESCONOCIDO, 0},
        {"an unknown kind", "[ .TIPO BICICLETA .DATOS ( [ .FLAGS ( COND ) ] ) ]", 1, HAB_DESCONOCIDO, 0},
        {"no kind", "[ .DATOS ( [ .FLAGS ( COND ) ] ) ]", 1, HAB_DESCONOCIDO, 0},
        {"kinds compare with case", "[ .TIPO willis .DATOS ( [ .FLAGS ( COND ) ] ) ]", 1, HAB_DESCONOCIDO, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(lectura.Lee(*cabina, jeep, c.texto), c.resultado);
        EXPECT_EQ(cabina->GetTipo(), c.tipo);
        EXPECT_EQ(cabina->GetNumPlazas(), c.plazas);
        EXPECT_EQ(cabina->IsConfigurado(), c.resultado == 0);
    }
    LeeJeep();
    EXPECT_EQ(cabina->GetFlagsTipo(), 0x117u);
    EXPECT_EQ(cabina->GetBitClase(), CLASE_WILLIS);
    // A known physical state marks its exit entry; 41 has no name, 42 is the parachute.
    EXPECT_TRUE(cabina->GetPlaza(2)->salidas[42].definida);
    EXPECT_FALSE(cabina->GetPlaza(2)->salidas[41].definida);
    EXPECT_EQ(GetEstadoFisicoPorNombre("FST_EN_PARACAIDAS"), 42);
    EXPECT_EQ(GetEstadoFisicoPorNombre("FST_SUJETANDO_GANCHO"), 43);
    EXPECT_EQ(GetEstadoFisicoPorNombre("fst_andando"), -1);
}

// Seat 0 is a driver's only: a driver takes it and drives, a second driver and a plain ally take
// the other seats, and once those are taken nobody who may not drive boards.
TEST_F(HabitaculoTest, SeatZeroOnlyForADriver)
{
    LeeJeep();
    Bicho& aliado = Rider("Aliado", false);
    Bicho& conductor = Rider("Conductor", true);
    Bicho& otro = Rider("Otro", true);
    Bicho& tarde = Rider("Tarde", false);
    struct Paso {
        Bicho* bicho;
        bool sube;
        int32_t plaza;
        bool conduce;
    };
    const Paso pasos[] = {
        {&aliado, true, 1, false}, {&conductor, true, 0, true}, {&otro, true, 2, false}, {&tarde, false, -1, false}};
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.bicho->GetNombre());
        EXPECT_EQ(p.bicho->GetPasajero()->SubeA(&jeep, 0), p.sube);
        OcupacionPlaza* o = cabina->BuscaPasajero(p.bicho);
        EXPECT_EQ(o != nullptr ? o->plaza : -1, p.plaza);
        EXPECT_EQ(p.bicho->GetPasajero()->IsConductor(), p.conduce);
        EXPECT_EQ(p.bicho->GetVehiculo(), p.sube ? &jeep : nullptr);
        EXPECT_EQ(p.bicho->GetEstadoFisico(), p.sube ? FST_PASAJERO_ENTRANDO : 1);
    }
    EXPECT_EQ(cabina->GetConductor()->pasajero, &conductor);
    EXPECT_EQ(cabina->GetNumPasajeros(), 3);
    EXPECT_EQ(cabina->GetAcceso(), 0u);  // every seat taken: nothing offered
    conductor.GetPasajero()->TerminaTransicion(false);
    EXPECT_EQ(conductor.GetEstadoFisico(), FST_PASAJERO_DENTRO);
}

// The random picks: with only a driver aboard there is nobody to pick but the driver.
TEST_F(HabitaculoTest, PickingAPassenger)
{
    LeeJeep();
    EXPECT_EQ(cabina->GetPasajeroCualquiera(), nullptr);
    Bicho& conductor = Rider("Conductor", true);
    ASSERT_TRUE(conductor.GetPasajero()->SubeA(&jeep, 0));
    EXPECT_EQ(cabina->GetPasajeroAlAzar(), nullptr);
    EXPECT_EQ(cabina->GetPasajeroMayor(), nullptr);
    ASSERT_NE(cabina->GetPasajeroCualquiera(), nullptr);
    EXPECT_EQ(cabina->GetPasajeroCualquiera()->pasajero, &conductor);
    Bicho& aliado = Rider("Aliado", false);
    ASSERT_TRUE(aliado.GetPasajero()->SubeA(&jeep, 0));
    ASSERT_NE(cabina->GetPasajeroAlAzar(), nullptr);
    EXPECT_EQ(cabina->GetPasajeroAlAzar()->pasajero, &aliado);
    EXPECT_EQ(cabina->GetPasajeroMayor()->pasajero, &aliado);
    EXPECT_EQ(cabina->CuentaPasajerosAliados(), 2);
    EXPECT_EQ(cabina->CuentaAliadosLibres(), 2);
}

// The access word: what a standing jeep offers, cleared while it moves or stands off the ground,
// and back once it stands still on the ground.
TEST_F(HabitaculoTest, AccessBitsWhileMoving)
{
    LeeJeep();
    const uint32_t todo = ACCESO_ALIADOS | ACCESO_ALEMANES | CLASE_WILLIS;
    struct Paso {
        const char* nombre;
        Vector3D posicion;
        uint32_t acceso;
        bool suspendido;
    };
    const Paso pasos[] = {
        {"standing", {350, 200, 0}, todo, false},
        {"moved", {360, 200, 0}, 0, true},
        {"still on the ground", {360, 200, 0}, todo, false},
        {"lifted", {360, 200, 5}, 0, true},
        {"still in the air", {360, 200, 5}, 0, true},
        {"down again", {360, 200, 0}, 0, true},
        {"still on the ground again", {360, 200, 0}, todo, false},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        jeep.PonPosicion(p.posicion);
        cabina->ActualizaTick();
        EXPECT_EQ(cabina->GetAcceso(), p.acceso);
        EXPECT_EQ(cabina->IsAccesoSuspendido(), p.suspendido);
    }
    // A driver aboard takes the class bit; the seats behind are still offered.
    Bicho& conductor = Rider("Conductor", true);
    ASSERT_TRUE(conductor.GetPasajero()->SubeA(&jeep, 0));
    EXPECT_EQ(cabina->GetAcceso(), ACCESO_ALIADOS | ACCESO_ALEMANES);
    // A closed cabin offers nothing and takes nobody.
    cabina->SetAbierto(false);
    cabina->ActualizaAcceso();
    EXPECT_EQ(cabina->GetAcceso(), 0u);
    EXPECT_FALSE(Rider("Aliado", false).GetPasajero()->SubeA(&jeep, 0));
}

// Seat numbers out of range are ignored by every seat operation.
TEST_F(HabitaculoTest, SeatFiveOfFour)
{
    ASSERT_EQ(lectura.Lee(*cabina, jeep, "[ .TIPO SILLA .DATOS ( [ ] [ ] [ ] [ ] ) ]"), 0);
    Bicho& aliado = Rider("Aliado", false);
    EXPECT_EQ(cabina->Reserva(&aliado, 5, 0), 1);
    EXPECT_EQ(cabina->Reserva(&aliado, -1, 0), 1);
    EXPECT_EQ(cabina->Reserva(nullptr, 1, 0), 1);
    EXPECT_EQ(cabina->GetPlaza(5), nullptr);
    cabina->VaciaPlaza(&aliado, 5);
    EXPECT_FALSE(cabina->IsPlazaReservada(5));
    // A reservation of a real seat is taken when the bicho boards, and then it is gone.
    ASSERT_EQ(cabina->Reserva(&aliado, 3, 7), 0);
    EXPECT_TRUE(cabina->IsPlazaReservada(3));
    ASSERT_TRUE(aliado.GetPasajero()->SubeA(&jeep, 0));
    EXPECT_EQ(cabina->BuscaPasajero(&aliado)->plaza, 3);
    EXPECT_EQ(cabina->BuscaPasajero(&aliado)->plazaPedida, 1);
    EXPECT_FALSE(cabina->IsPlazaReservada(3));
    EXPECT_EQ(cabina->BuscaReserva(&aliado), nullptr);
}

// The exit modes: each mode's state and mobility, and the refusals.
TEST_F(HabitaculoTest, ExitModes)
{
    const int32_t estados[NUM_MODOS_BAJADA] = {11, 1, 5, 6, 5};
    const int32_t movilidades[NUM_MODOS_BAJADA] = {3, 0, 2, 1, 2};
    for (int32_t m = 0; m < NUM_MODOS_BAJADA; ++m) {
        EXPECT_EQ(TABLA_MODOS_BAJADA[m].modo, m);
        EXPECT_EQ(TABLA_MODOS_BAJADA[m].estado, estados[m]);
        EXPECT_EQ(TABLA_MODOS_BAJADA[m].movilidad, movilidades[m]);
    }
    LeeJeep();
    Bicho& aliado = Rider("Aliado", false);
    PasajeroBicho* p = aliado.GetPasajero();
    EXPECT_FALSE(p->BajaEnModo(1, false));  // not aboard
    ASSERT_TRUE(p->SubeA(&jeep, 0));
    for (int32_t modo : {-1, 5}) EXPECT_FALSE(p->BajaEnModo(modo, false)) << modo;
    EXPECT_FALSE(p->BajaEn(44, 0, false));
    EXPECT_FALSE(p->BajaEn(1, 13, false));
    EXPECT_TRUE(p->IsAbordo());
    EXPECT_EQ(aliado.GetEstadoFisico(), FST_PASAJERO_ENTRANDO);
}

// An exit over a high floor falls to the free-spot search: the default exit lies on the ledge,
// above what a walker climbs, so the passenger gets off beside the jeep in its seat's direction,
// facing the heading forced on it.
TEST_F(HabitaculoTest, AnExitOverAHighFloorFallsToTheSearch)
{
    LeeJeep(R"([ .TIPO WILLIS .POS_DEFECTO_SALIDA ( 100 0 0 ) .FLAGS ( USA_SALIDA_DEFECTO ) .DATOS (
        [ .FLAGS ( COND ) .XYZ_DENTRO ( 0 30 0 ) ] [ .XYZ_DENTRO ( 0 30 0 ) ] ) ])");
    ASSERT_GT(100.0f, GetParamsMovilidad(0)->subidaMaxima);
    Bicho& aliado = Rider("Aliado", false);
    PasajeroBicho* p = aliado.GetPasajero();
    ASSERT_TRUE(p->SubeA(&jeep, 0));
    EXPECT_EQ(aliado.GetPoligono(), nullptr);
    EXPECT_TRUE(p->BajaEnModoConAngulo(1, 0x40000000u, false));
    EXPECT_FALSE(p->IsAbordo());
    EXPECT_EQ(cabina->BuscaPasajero(&aliado), nullptr);
    EXPECT_NEAR(aliado.GetPosicion().x, 350.0f, 0.01f);
    EXPECT_NEAR(aliado.GetPosicion().y, 250.5f, 0.01f);
    EXPECT_EQ(aliado.GetPosicion().z, 0.0f);
    EXPECT_EQ(aliado.GetPoligono(), Suelo());
    EXPECT_EQ(aliado.GetAngulo(), 0x40000000u);
    EXPECT_EQ(aliado.GetEstadoFisico(), 1);
    // The seat stays taken until the passenger manager frees it.
    EXPECT_TRUE(cabina->GetPlaza(1)->ocupada);
    cabina->VaciaPlaza(&aliado, 1);
    EXPECT_FALSE(cabina->GetPlaza(1)->ocupada);
    EXPECT_EQ(aliado.GetVehiculo(), nullptr);
}

// The default exit on level ground is taken as it is; without a floor anywhere around, the
// passenger stays aboard as it was.
TEST_F(HabitaculoTest, TheDefaultExitAndNoFloor)
{
    LeeJeep(R"([ .TIPO WILLIS .POS_DEFECTO_SALIDA ( -60 0 0 ) .FLAGS ( USA_SALIDA_DEFECTO ) .DATOS (
        [ .FLAGS ( COND ) .XYZ_DENTRO ( 0 30 0 ) ] [ .XYZ_DENTRO ( 0 30 0 ) ] ) ])");
    Bicho& aliado = Rider("Aliado", false);
    ASSERT_TRUE(aliado.GetPasajero()->SubeA(&jeep, 0));
    EXPECT_TRUE(aliado.GetPasajero()->BajaEnModo(1, false));
    EXPECT_NEAR(aliado.GetPosicion().x, 290.0f, 0.01f);
    EXPECT_NEAR(aliado.GetPosicion().y, 200.0f, 0.01f);
    cabina->VaciaPlaza(&aliado, 1);

    Bicho& otro = Rider("Otro", false);
    ASSERT_TRUE(otro.GetPasajero()->SubeA(&jeep, 0));
    otro.GetPasajero()->TerminaTransicion(false);
    jeep.SetPoligono(nullptr);
    EXPECT_FALSE(otro.GetPasajero()->BajaEnModo(1, false));
    EXPECT_TRUE(otro.GetPasajero()->IsAbordo());
    EXPECT_NE(cabina->BuscaPasajero(&otro), nullptr);
    EXPECT_EQ(otro.GetEstadoFisico(), FST_PASAJERO_DENTRO);
}

// A passenger deleted aboard leaves its seat; a cabin deleted with passengers leaves them riding
// in nothing.
TEST_F(HabitaculoTest, DeletedAboard)
{
    LeeJeep();
    Bicho& aliado = Rider("Aliado", false);
    ASSERT_TRUE(aliado.GetPasajero()->SubeA(&jeep, 0));
    partes.DestruyePasajero(aliado.GetPasajero());
    aliado.SetPasajero(nullptr);
    EXPECT_EQ(cabina->GetNumPasajeros(), 0);
    EXPECT_FALSE(cabina->GetPlaza(1)->ocupada);
    Bicho& conductor = Rider("Conductor", true);
    ASSERT_TRUE(conductor.GetPasajero()->SubeA(&jeep, 0));
    EXPECT_EQ(partes.GetOcupante(cabina, 0), &conductor);
    EXPECT_EQ(partes.GetOcupante(cabina, 1), nullptr);
    jeep.SetHabitaculo(nullptr);
    partes.DestruyeHabitaculo(cabina);
    cabina = nullptr;
    EXPECT_EQ(conductor.GetVehiculo(), nullptr);
    EXPECT_EQ(conductor.GetPasajero()->GetRegistro(), nullptr);
}

// The passenger part's save block: field by field, ranges checked, a short block refused.
TEST_F(HabitaculoTest, PassengerSaveBlock)
{
    MundoNombres mundo;
    LeeJeep();
    Bicho& aliado = Rider("Aliado", false);
    mundo.bichos = {&aliado, &jeep};
    ASSERT_TRUE(aliado.GetPasajero()->SubeA(&jeep, 0));
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return aliado.GetPasajero()->Serializa(d, f); });
    PasajeroBicho copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetDueno(), &aliado);
    EXPECT_TRUE(copia.IsAbordo());
    EXPECT_EQ(copia.GetEstadoPrevio(), 1);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }), bytes);
    for (size_t n = 1; n < bytes.size(); ++n) {
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        PasajeroBicho roto;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, corto), 1) << n;
        EXPECT_FALSE(roto.IsConfigurado()) << n;
    }
    // A previous state, an exit state or a mobility out of range is refused (counted from the
    // block's end: the three values, the forced heading and its flag, the mode, aboard, the
    // generator's flag, seed and state).
    const size_t estados = bytes.size() - (4 + 4 + 4 + 4 + 1 + 4 + 4 + 1 + 4 + 4);
    for (size_t desde : {estados, estados + 4, estados + 8}) {
        std::vector<uint8_t> malo = bytes;
        malo[desde] = 99;
        PasajeroBicho roto;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return roto.Serializa(d, f); }, malo), 1)
            << desde;
    }
}

}  // namespace

namespace {

// What the other parts read of a cabin through the game's faces.
TEST_F(HabitaculoTest, TheFacesReadTheCabin)
{
    LeeJeep();
    ServiciosPasajerosCabina pasajeros;
    ServiciosHabitaculoCabina impactos;
    EXPECT_TRUE(pasajeros.IsParteLlena("vehicles"));
    EXPECT_FALSE(pasajeros.IsParteLlena("motors"));
    EXPECT_EQ(pasajeros.GetTipoHabitaculo(cabina), HAB_WILLIS);
    EXPECT_TRUE(pasajeros.IsConducible(cabina));
    EXPECT_EQ(pasajeros.GetTipoHabitaculo(nullptr), -1);
    EXPECT_EQ(impactos.GetTipo(cabina), HAB_WILLIS);
    Bicho& conductor = Rider("Conductor", true);
    ASSERT_TRUE(pasajeros.SubeA(conductor.GetPasajero(), &jeep, 0));
    EXPECT_TRUE(pasajeros.IsConductor(conductor.GetPasajero()));
    EXPECT_EQ(impactos.GetConductor(cabina), &conductor);
    EXPECT_EQ(impactos.GetNumPasajeros(cabina), 1);
    OcupacionPlaza* o = pasajeros.GetOcupacion(cabina, 0);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(pasajeros.GetOcupacionPasajero(cabina, 0), o);
    EXPECT_EQ(pasajeros.GetPasajero(o), &conductor);
    EXPECT_EQ(pasajeros.GetNumeroPlaza(o), 0);
    EXPECT_EQ(pasajeros.GetOcupacion(cabina, 7), nullptr);
    // The seat's inside place goes with the jeep: (0, 30) to its left.
    Vector3D p;
    PoligonoMapa* suelo = nullptr;
    ASSERT_TRUE(pasajeros.GetPosicionPasajero(cabina, &conductor, p, suelo));
    EXPECT_NEAR(p.x, 350.0f, 0.01f);
    EXPECT_NEAR(p.y, 230.0f, 0.01f);
    EXPECT_EQ(suelo, Suelo());
    // A seat change is a leave in that mode; the manager then frees the seat.
    EXPECT_FALSE(pasajeros.CambiaAsiento(conductor.GetPasajero(), 9, 0));
    ASSERT_TRUE(pasajeros.CambiaAsiento(conductor.GetPasajero(), 1, 0));
    pasajeros.VaciaPlaza(cabina, &conductor, 0);
    EXPECT_EQ(impactos.GetNumPasajeros(cabina), 0);
    EXPECT_EQ(conductor.GetVehiculo(), nullptr);
    EXPECT_EQ(cabina->GetAcceso(), ACCESO_ALIADOS | ACCESO_ALEMANES | CLASE_WILLIS);
}

}  // namespace

namespace {

// A bicho read inside the jeep boards it when it enters the world; one without a passenger part
// cannot be read inside a cabin.
TEST_F(HabitaculoTest, ReadInsideTheCabin)
{
    LeeJeep();
    Bicho& aliado = Rider("Aliado", false);
    Bicho suelto;
    EXPECT_EQ(ColocaEnCabina(&jeep, &suelto), 1);
    EXPECT_EQ(ColocaEnCabina(&suelto, &aliado), 1);  // no cabin
    ASSERT_EQ(ColocaEnCabina(&jeep, &aliado), 0);
    EXPECT_EQ(aliado.GetPasajero()->GetPortadorPendiente(), &jeep);
    EXPECT_EQ(cabina->GetNumPasajeros(), 0);
    partes.IniciaPasajero(aliado.GetPasajero());
    EXPECT_EQ(aliado.GetPasajero()->GetPortadorPendiente(), nullptr);
    EXPECT_NE(cabina->BuscaPasajero(&aliado), nullptr);
    EXPECT_EQ(aliado.GetVehiculo(), &jeep);
}

}  // namespace
