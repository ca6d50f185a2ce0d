// A bicho's placement, the passage objects it uses, its passage reservation, heading for and
// operating objects, its handling reach, its switches, and the company and watchers around it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EscenasPrueba.h"
#include "Juego/Bichos/SellosCompania.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

using namespace prueba_escenas;

namespace {

// A behaviour that notes the events it receives and the position changes it is told of.
class ComporNotas : public Compor {
public:
    std::vector<int32_t> eventos;
    int32_t cambios = 0;
    void RecibeEvento(int32_t codigo, void*) override { eventos.push_back(codigo); }
    void AlCambiarPosicion() override { ++cambios; }
};

// A bicho with a behaviour of its own that notes what it is told; parts lent by a test are
// handed back before the bicho goes.
struct BichoNotas {
    Bicho bicho;
    ComporNotas compor;
    BichoNotas() { bicho.PonCompor(&compor); }
    ~BichoNotas()
    {
        bicho.SueltaCompor();
        bicho.SetDummy(nullptr);
        bicho.SetMotor(nullptr);
        bicho.SueltaVolumenColision();
    }
    BichoNotas(const BichoNotas&) = delete;
    BichoNotas& operator=(const BichoNotas&) = delete;
};

// A motor that goes where it is asked (or refuses), a mission that notes the allies' scene
// changes, and a line of sight that holds or not.
struct ColocacionPrueba : ServiciosColocacion {
    bool aceptaMotor = true;
    int32_t estadoMotor = MOV_EN_CURSO;
    bool lineaVista = true;
    bool IrAPosicionEscenario(Bicho* b, const Vector3D& p, PoligonoMapa* s, uint32_t a) override
    {
        if (!aceptaMotor) return false;
        b->PonPosicion(p);
        b->SetPoligono(s);
        b->SetAngulo(a);
        return true;
    }
    void IrAObjetoEscenario(Bicho*, const Vector3D&, PoligonoMapa*, uint32_t, Bicho*) override {}
    int32_t GetEstadoMovimiento(Bicho*) override { return estadoMotor; }
    bool HayLineaVista(Bicho*, const Vector3D&, Bicho*) override { return lineaVista; }
};

int g_motor = 0;
Motor* const MOTOR = reinterpret_cast<Motor*>(&g_motor);

class BichoColocacionTest : public Escenas {
protected:
    BichoColocacionTest() { PonServiciosColocacion(&servicios); }
    ~BichoColocacionTest() override { PonServiciosColocacion(nullptr); }
    // A passage object of that behaviour kind, with kind data.
    void Objeto(Bicho& b, int32_t tipo) { b.SetTipoCompor(tipo, &datos); }

    ColocacionPrueba servicios;
    int32_t datos = 0;
};

// ---- Moving and placing ----

// `Desplaza` lets go the passage object in use: a window, a door, a ladder (kind 3) or a ladder
// access; the dummy's visible mark goes with it. Other ladder kinds stay in use.
TEST_F(BichoColocacionTest, DesplazaReleasesThePassageInUse)
{
    struct Caso {
        int32_t tipo;
        void (Bicho::*pon)(Bicho*, bool);
        Bicho* (Bicho::*lee)() const;
        bool soltado;
    };
    const Caso casos[] = {
        {1, &Bicho::SetVentanaEnUso, &Bicho::GetVentanaEnUso, true},
        {2, &Bicho::SetPuertaEnUso, &Bicho::GetPuertaEnUso, true},
        {3, &Bicho::SetEscalaEnUso, &Bicho::GetEscalaEnUso, true},
        {54, &Bicho::SetAccesoEscalaEnUso, &Bicho::GetAccesoEscalaEnUso, true},
        {70, &Bicho::SetEscalaEnUso, &Bicho::GetEscalaEnUso, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        BichoNotas s;
        Dummy dummy;
        s.bicho.SetDummy(&dummy);
        Pon(s.bicho, 0, {1, 2, 0});
        s.bicho.SetEscenario(0);
        Bicho paso;
        Objeto(paso, c.tipo);
        (s.bicho.*c.pon)(&paso, true);
        ASSERT_EQ((s.bicho.*c.lee)(), &paso);
        EXPECT_EQ(dummy.flags & FL_DUMMY_VISIBLE, FL_DUMMY_VISIBLE);
        EXPECT_TRUE(s.bicho.Desplaza({10, 20, 0}, 77, 0, &suelo[0], 0));
        EXPECT_EQ((s.bicho.*c.lee)() == nullptr, c.soltado);
        EXPECT_EQ((dummy.flags & FL_DUMMY_VISIBLE) == 0, c.soltado);
        EXPECT_EQ(s.bicho.GetPosicion().x, 10.0f);
        EXPECT_EQ(s.bicho.GetAngulo(), 77u);
        EXPECT_TRUE(s.bicho.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
        EXPECT_EQ(s.compor.cambios, 1);
    }
    // Without a dummy nothing is let go.
    BichoNotas s;
    Bicho puerta;
    Objeto(puerta, TIPO_COMPOR_PUERTA);
    s.bicho.SetPuertaEnUso(&puerta, true);
    EXPECT_TRUE(s.bicho.Desplaza({1, 1, 0}, 0, -1, nullptr, 0));
    EXPECT_EQ(s.bicho.GetPuertaEnUso(), &puerta);
}

TEST_F(BichoColocacionTest, DesplazaThroughTheMotor)
{
    BichoNotas s;
    s.bicho.SetMotor(MOTOR);
    Pon(s.bicho, 0, {1, 2, 3});
    s.bicho.SetEscenario(0);
    // No floor: nothing happens.
    EXPECT_FALSE(s.bicho.Desplaza({5, 5, 0}, 9, 0, nullptr, 0));
    EXPECT_EQ(s.bicho.GetPosicion().x, 1.0f);
    EXPECT_EQ(s.compor.cambios, 0);
    // A motor that refuses.
    servicios.aceptaMotor = false;
    EXPECT_FALSE(s.bicho.Desplaza({5, 5, 0}, 9, 0, &suelo[0], 0));
    EXPECT_EQ(s.bicho.GetPosicion().x, 1.0f);
    // A motor that goes there; the bicho changes scene.
    servicios.aceptaMotor = true;
    EXPECT_TRUE(s.bicho.Desplaza({5, 6, 0}, 9, 1, &suelo[1], 0));
    EXPECT_EQ(s.bicho.GetPosicion().y, 6.0f);
    EXPECT_EQ(s.bicho.GetPoligono(), &suelo[1]);
    EXPECT_EQ(s.bicho.GetEscenario(), 1);
    EXPECT_EQ(s.compor.cambios, 1);
}

TEST_F(BichoColocacionTest, PlacementsFollowTheScene)
{
    BichoNotas s;
    s.bicho.SetBandoActual(BANDO_ALIADO);
    s.bicho.SetEscenario(0);
    s.bicho.SetAngulo(5);
    s.bicho.SetColocacionPendiente(1);
    s.bicho.SetPosicionEnEscena(1, {3, 4, 5}, &suelo[1]);
    EXPECT_EQ(s.bicho.GetEscenario(), 1);
    EXPECT_EQ(s.bicho.GetPoligono(), &suelo[1]);
    EXPECT_EQ(s.bicho.GetAngulo(), 5u);
    EXPECT_EQ(s.bicho.GetColocacionPendiente(), 0);
    EXPECT_TRUE(s.bicho.IsEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO));
    // The scene follows the floor.
    s.bicho.SetPosicion({7, 8, 9}, &suelo[0], 100);
    s.bicho.SetPosicion({7, 8, 9}, &suelo[0], 100);
    EXPECT_EQ(s.bicho.GetEscenario(), 0);
    EXPECT_EQ(s.bicho.GetAngulo(), 100u);
    // A floor of no scene keeps the scene.
    PoligonoMapa suelto;
    s.bicho.SetPosicion({1, 1, 1}, &suelto, 0);
    EXPECT_EQ(s.bicho.GetEscenario(), 0);

    PosicionCompleta r;
    EXPECT_EQ(s.bicho.GetPosicionCompleta(r), 20);
    EXPECT_EQ(r.x, 1.0f);
    EXPECT_EQ(r.escenario, 0);
    // A scene the world has no geometry for: the record places nothing.
    s.bicho.SetPosicionCompleta({50, 50, 0, 3, 5});
    EXPECT_EQ(s.bicho.GetPosicion().x, 1.0f);
    // One it has: the bicho goes there, on whatever floor stands under the point (none here).
    s.bicho.SetPosicionCompleta({50, 50, 0, 3, 1});
    EXPECT_EQ(s.bicho.GetPosicion().x, 50.0f);
    EXPECT_EQ(s.bicho.GetAngulo(), 3u);
}

TEST_F(BichoColocacionTest, RememberedPositionsAndTheFloor)
{
    Bicho b;
    EXPECT_EQ(b.GetEscenarioMemoria(), -1);
    int32_t escena = 7;
    b.GetPosicionesMemoria(nullptr, nullptr, &escena);
    EXPECT_EQ(escena, -1);
    b.SetPosicionesMemoria({{1, 1, 1}, nullptr}, {{2, 2, 2}, &suelo[1]});
    EXPECT_EQ(b.GetEscenarioMemoria(), 1);
    EXPECT_EQ(b.GetPosicionMemoria().posicion.x, 2.0f);
    b.SetPosicionesMemoria({{1, 1, 1}, &suelo[0]}, {{2, 2, 2}, &suelo[1]});
    EXPECT_EQ(b.GetEscenarioMemoria(), 0);
    EXPECT_EQ(b.GetPosicionMemoria().posicion.x, 1.0f);

    // The floor's occupant count never drops below 0.
    b.SetPoligono(&suelo[0]);
    b.DecOcupacionSuelo();
    EXPECT_EQ(suelo[0].ocupacionSuelo, 0);
    b.IncOcupacionSuelo();
    b.IncOcupacionSuelo();
    b.DecOcupacionSuelo();
    EXPECT_EQ(suelo[0].ocupacionSuelo, 1);
    // A floor that keeps no occupants holds none.
    EXPECT_EQ(b.BuscaOcupanteQueContiene(), nullptr);

    // What it stands on: one of object and sector at a time; none changes nothing.
    auto* apoyo = new ApoyoBicho;
    b.SetApoyo(apoyo);
    int32_t objeto = 0, sector = 0;
    b.SetApoyoSuelo(&sector);
    b.SetApoyoObjeto(&objeto);
    EXPECT_EQ(b.GetApoyoObjeto(), &objeto);
    EXPECT_EQ(apoyo->sector, nullptr);
    b.SetApoyoObjeto(nullptr);
    EXPECT_EQ(b.GetApoyoObjeto(), &objeto);
    b.SetApoyo(nullptr);
}

// ---- Passage objects ----

TEST_F(BichoColocacionTest, EachSlotTakesItsKinds)
{
    struct Caso {
        void (Bicho::*pon)(Bicho*, bool);
        int32_t tipo;
        bool aceptado;
    };
    const Caso casos[] = {
        {&Bicho::SetVentanaEnUso, 1, true},       {&Bicho::SetVentanaEnUso, 2, false},
        {&Bicho::SetPuertaEnUso, 2, true},        {&Bicho::SetPuertaEnUso, 1, false},
        {&Bicho::SetEscalaEnUso, 3, true},        {&Bicho::SetEscalaEnUso, 70, true},
        {&Bicho::SetEscalaEnUso, 122, true},      {&Bicho::SetEscalaEnUso, 54, false},
        {&Bicho::SetAccesoEscalaEnUso, 54, true}, {&Bicho::SetAccesoEscalaEnUso, 3, false},
        {&Bicho::SetObjetoEnUso5, 99, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        Bicho b, paso;
        Objeto(paso, c.tipo);
        (b.*c.pon)(&paso, false);
        EXPECT_EQ(b.GetObjetoEnUso() == &paso, c.aceptado);
    }
    // Without kind data no slot takes the object.
    Bicho b, sinDatos;
    sinDatos.PonTipoCompor(99);
    b.SetObjetoEnUso5(&sinDatos, false);
    EXPECT_EQ(b.GetObjetoEnUso(), nullptr);
}

TEST_F(BichoColocacionTest, TheObjectInUseAndItsData)
{
    Bicho b, ventana, puerta, otro;
    Objeto(ventana, 1);
    DatosPuerta datosPuerta;
    datosPuerta.posicionSalida = {30, 40, 0};
    datosPuerta.anguloSalida = 123;
    puerta.SetTipoCompor(TIPO_COMPOR_PUERTA, &datosPuerta);
    Objeto(otro, 99);
    b.SetPuertaEnUso(&puerta, false);
    b.SetVentanaEnUso(&ventana, false);
    EXPECT_EQ(b.GetObjetoEnUso(), &ventana);
    b.SetObjetoEnUso5(&otro, false);
    EXPECT_EQ(b.GetObjetoEnUso(), &otro);
    b.QuitaObjetoEnUso5();
    b.QuitaVentanaEnUso();
    EXPECT_EQ(b.GetObjetoEnUso(), &puerta);
    PosMundo salida;
    uint32_t angulo = 0;
    ASSERT_TRUE(b.GetPosPuertaEnUso(salida));
    EXPECT_EQ(salida.y, 40.0f);
    ASSERT_TRUE(b.GetAnguloPuertaEnUso(angulo));
    EXPECT_EQ(angulo, 123u);
    // The window's record, as its behaviour publishes it; none from a bicho of another kind.
    b.SetVentanaEnUso(&otro, false);
    EXPECT_FALSE(b.GetPosVentanaEnUso(salida));
    EXPECT_EQ(b.GetBichoVentanaEnUso(), nullptr);
    DatosVentana registro;
    registro.salida = {5, 6, 7, nullptr};
    registro.angulo = 77;
    registro.enlazada = &otro;
    registro.escenaSalida = 3;
    ventana.SetTipoCompor(TIPO_COMPOR_VENTANA, &registro);
    b.SetVentanaEnUso(&ventana, false);
    ASSERT_TRUE(b.GetPosVentanaEnUso(salida));
    EXPECT_EQ(salida.z, 7.0f);
    ASSERT_TRUE(b.GetAnguloVentanaEnUso(angulo));
    EXPECT_EQ(angulo, 77u);
    EXPECT_EQ(b.GetBichoVentanaEnUso(), &otro);
    Bicho* lejos = nullptr;
    int32_t escena = -1;
    ASSERT_TRUE(b.GetDatosVentanaEnUso(lejos, escena));
    EXPECT_EQ(lejos, &otro);
    EXPECT_EQ(escena, 3);
    b.QuitaVentanaEnUso();

    // Ladder scenes: a kind-3 ladder's own floor; another kind without a linked end gives 0.
    Bicho escala, acceso;
    Objeto(escala, 3);
    escala.SetPoligono(&suelo[1]);
    b.SetEscalaEnUso(&escala, false);
    EXPECT_EQ(b.GetEscenarioDestinoEscala(), 1);
    Objeto(escala, 70);
    EXPECT_EQ(b.GetEscenarioDestinoEscala(), 0);
    EXPECT_EQ(b.GetEscenarioAccesoEscala(), -1);
    Objeto(acceso, 54);
    acceso.SetPoligono(&suelo[0]);
    b.SetAccesoEscalaEnUso(&acceso, false);
    EXPECT_EQ(b.GetEscenarioAccesoEscala(), 0);
}

// ---- Passage reservation ----

TEST_F(BichoColocacionTest, APassageIsHeldByOneBichoAtATime)
{
    PosicionNombrada paso;
    Bicho a, b;
    a.SetNombre("Boina");
    b.SetNombre("Espia");
    EXPECT_TRUE(a.TomaReservaPaso(&paso));
    EXPECT_EQ(paso.ocupante, &a);
    EXPECT_STREQ(paso.nombreOcupante, "Boina");
    EXPECT_FALSE(b.TomaReservaPaso(&paso));
    EXPECT_FALSE(b.TieneReservaPaso());
    EXPECT_EQ(paso.ocupante, &a);
    // Handing back by another bicho leaves the holder; by the holder frees the position, and the
    // bicho keeps its pointer.
    b.FuerzaReservaPaso(&paso);
    EXPECT_EQ(b.GetReservaPaso(), &paso);
    b.DejaReservaPaso();
    EXPECT_EQ(paso.ocupante, &a);
    a.DejaReservaPaso();
    EXPECT_EQ(paso.ocupante, nullptr);
    EXPECT_EQ(a.GetReservaPaso(), &paso);
    // Releasing clears both.
    EXPECT_TRUE(b.TomaReservaPaso(&paso));
    b.LiberaReservaPaso();
    EXPECT_EQ(paso.ocupante, nullptr);
    EXPECT_FALSE(b.TieneReservaPaso());
}

// ---- Heading for objects and operating doors ----

TEST_F(BichoColocacionTest, AnAllyHeadsForADoorAndOperatesBothSides)
{
    BichoNotas s, puerta, otraPuerta;
    DatosPuerta datos[2];
    puerta.bicho.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos[0]);
    otraPuerta.bicho.SetTipoCompor(TIPO_COMPOR_PUERTA, &datos[1]);
    datos[0].otroLado.Enlaza(&otraPuerta.bicho);
    datos[1].otroLado.Enlaza(&puerta.bicho);
    datos[0].posicionSalida = {11, 12, 0};
    datos[0].poligonoSalida = &suelo[1];
    datos[0].anguloSalida = 42;
    s.bicho.SetBandoActual(BANDO_ALIADO);
    s.bicho.SetEscenario(0);
    // Without a motor the bicho is put at the door's exit at once.
    EXPECT_TRUE(s.bicho.ConduceHacia(&puerta.bicho));
    EXPECT_EQ(s.bicho.GetPosicion().x, 11.0f);
    EXPECT_EQ(s.bicho.GetAngulo(), 42u);
    EXPECT_EQ(s.bicho.GetEscenario(), 1);
    EXPECT_EQ(puerta.compor.eventos, std::vector<int32_t>{EVENTO_CONDUCIDO_HACIA});
    // With a motor the answer is whether it has arrived.
    s.bicho.SetMotor(MOTOR);
    EXPECT_FALSE(s.bicho.ConduceHacia(&puerta.bicho));
    servicios.estadoMotor = MOV_TERMINADO;
    EXPECT_TRUE(s.bicho.ConduceHacia(&puerta.bicho));
    // Operating the door tells both sides, and so does letting go.
    puerta.compor.eventos.clear();
    s.bicho.SetObjetoManipulado(&puerta.bicho, 3);
    s.bicho.QuitaObjetoManipulado();
    const std::vector<int32_t> esperados{EVENTO_PUERTA_MANIPULADA, EVENTO_PUERTA_SOLTADA};
    EXPECT_EQ(puerta.compor.eventos, esperados);
    EXPECT_EQ(otraPuerta.compor.eventos, esperados);
    Bicho* objeto = &s.bicho;
    int32_t valor = -1;
    s.bicho.GetObjetoManipulado(objeto, valor);
    EXPECT_EQ(objeto, nullptr);
    datos[0].otroLado.Desenlaza();
    datos[1].otroLado.Desenlaza();
}

// The object a bicho operates and the entity pushing it may be destroyed first (a scripted
// deletion, an item used up): both then read null, and letting go of the object is safe.
TEST_F(BichoColocacionTest, TheObjectInUseAndThePusherReadNullOnceDestroyed)
{
    BichoNotas s;
    auto objeto = std::make_unique<Bicho>();
    auto otro = std::make_unique<Bicho>();
    s.bicho.SetObjetoManipulado(objeto.get(), 3);
    s.bicho.SetEmpujador(otro.get());
    Bicho* leido = nullptr;
    int32_t valor = 0;
    s.bicho.GetObjetoManipulado(leido, valor);
    ASSERT_EQ(leido, objeto.get());
    ASSERT_EQ(s.bicho.GetEmpujador(), otro.get());
    objeto.reset();
    otro.reset();
    s.bicho.GetObjetoManipulado(leido, valor);
    EXPECT_EQ(leido, nullptr);
    EXPECT_EQ(valor, 3);
    EXPECT_EQ(s.bicho.GetEmpujador(), nullptr);
    s.bicho.QuitaObjetoManipulado();
    s.bicho.GetObjetoManipulado(leido, valor);
    EXPECT_EQ(valor, 0);
}

// A bicho handles another within its reach, when a walker can pass between the two: over walkable
// floor, up or down steps of at most 100.
TEST_F(BichoColocacionTest, HandlingReach)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 100, 0);  // where the handler stands
    prueba::Caja(malla, 100, 0, 200, 100, 80);  // a step up of 80
    prueba::Caja(malla, -100, 0, 0, 100, 150);  // a step up of 150
    prueba::Caja(malla, 0, -100, 100, 0, 0, 0);  // not walkable
    auto lista = prueba::CargaEscena(malla.Termina("MANEJO", {}));
    ASSERT_TRUE(lista);
    GeometriaEscenario& g = *lista->GetGeometria(0);
    PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
    const auto Suelo = [&g](float x, float y) { return g.GetPoligonoEnPunto(x, y); };

    VolumenColision cilindro, otro, poligono;
    cilindro.SetCilindro(50.0f, 10.0f);  // height, radius
    otro.SetCilindro(50.0f, 10.0f);
    BichoNotas a, b;
    b.bicho.SetEscenario(0);
    a.bicho.SetEscenario(0);
    a.bicho.SetVolumenColision(&cilindro);
    b.bicho.SetVolumenColision(&otro);
    a.bicho.PonPosicion({50, 50, 0});
    a.bicho.SetPoligono(Suelo(50, 50));
    ASSERT_NE(a.bicho.GetPoligono(), nullptr);
    b.bicho.PonPosicion({74, 50, 0});  // a gap of 4 within the reach of 5
    EXPECT_TRUE(a.bicho.BichoEnRadioManejo(&b.bicho));
    b.bicho.PonPosicion({76, 50, 0});
    EXPECT_FALSE(a.bicho.BichoEnRadioManejo(&b.bicho));
    a.bicho.SetRadioExtraManejo(7.0f);
    EXPECT_TRUE(a.bicho.BichoEnRadioManejo(&b.bicho));
    b.bicho.SetEscenario(1);
    EXPECT_FALSE(a.bicho.BichoEnRadioManejo(&b.bicho));
    b.bicho.SetEscenario(0);

    // Within reach, the floor between them decides.
    a.bicho.SetRadioExtraManejo(1000.0f);
    struct Caso {
        Vector3D donde;
        bool alcanza;
    };
    const Caso casos[] = {
        {{150, 50, 80}, true},  // a step of 80
        {{-50, 50, 150}, false},  // a step of 150
        {{50, -50, 0}, false},  // floor no walker takes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.donde.x << " " << c.donde.y);
        b.bicho.PonPosicion(c.donde);
        b.bicho.SetPoligono(Suelo(c.donde.x, c.donde.y));
        EXPECT_EQ(a.bicho.BichoEnRadioManejo(&b.bicho), c.alcanza);
    }
    // Without its floor the handler reaches nothing.
    b.bicho.PonPosicion({74, 50, 0});
    a.bicho.SetPoligono(nullptr);
    EXPECT_FALSE(a.bicho.BichoEnRadioManejo(&b.bicho));
    a.bicho.SetPoligono(Suelo(50, 50));
    EXPECT_TRUE(a.bicho.BichoEnRadioManejo(&b.bicho));

    // Only a cylinder of this bicho's handles.
    a.bicho.SueltaVolumenColision();
    a.bicho.SetVolumenColision(&poligono);
    EXPECT_FALSE(a.bicho.BichoEnRadioManejo(&b.bicho));
}

// ---- Switches ----

TEST_F(BichoColocacionTest, SwitchesAndMarks)
{
    Bicho b;
    int32_t valor = 9;
    EXPECT_FALSE(b.GetDatoOrden(valor));
    EXPECT_EQ(valor, 0);
    b.SetDatoOrden(1, 33);
    EXPECT_TRUE(b.GetDatoOrden(valor));
    EXPECT_EQ(valor, 33);

    struct Caso {
        int32_t definido;
        uint32_t criatura;
        bool aliado;
    };
    for (const Caso& c : {Caso{BANDO_ALIADO, 0, true}, Caso{BANDO_ALEMAN, 0, false}, Caso{BANDO_ALEMAN, 0x100, true},
                          Caso{BANDO_NEUTRAL, 0x200, true}, Caso{BANDO_NEUTRAL, 0x400, false}}) {
        Bicho x;
        x.SetBandoDefinido(c.definido);
        x.PonEstado(PALABRA_CRIATURA, c.criatura);
        EXPECT_EQ(x.CuentaComoAliado(), c.aliado) << c.definido << " " << c.criatura;
    }

    // Changing side moves the bicho between the world's side lists.
    Bicho cambia;
    cambia.SetBando(BANDO_ALIADO);
    EXPECT_TRUE(mundo.Listas().GetListaAliados().EstaraEnLista(&cambia));
    cambia.SetBando(BANDO_ALEMAN);
    EXPECT_EQ(cambia.GetBandoActual(), BANDO_ALEMAN);
    EXPECT_FALSE(mundo.Listas().GetListaAliados().EstaraEnLista(&cambia));
    EXPECT_TRUE(mundo.Listas().GetListaEnemigos().EstaraEnLista(&cambia));
    cambia.SetBando(BANDO_NEUTRAL);
    EXPECT_FALSE(mundo.Listas().GetListaEnemigos().EstaraEnLista(&cambia));

    for (int32_t estado = 0; estado < 20; ++estado) {
        b.SetEstadoFisico(estado);
        EXPECT_EQ(b.EnEscalaOCable(), estado == 2 || estado == 14 || estado == 15) << estado;
    }

    b.MarcaTickActual();
    EXPECT_TRUE(b.MarcadoEnTickActual());
    mundo.AvanzaMarcaVisita();
    EXPECT_FALSE(b.MarcadoEnTickActual());

    // The dummy joins and leaves the world's active dummies, its mark following.
    Dummy dummy;
    b.SetDummy(&dummy);
    b.RegistraDummyEnMundo(1);
    EXPECT_TRUE(mundo.Listas().GetDummiesActivos().Contiene(&dummy));
    EXPECT_EQ(dummy.flags & DUMMY_FUERA_DE_ACTIVOS, DUMMY_FUERA_DE_ACTIVOS);
    b.RegistraDummyEnMundo(1);
    b.RegistraDummyEnMundo(0);
    EXPECT_FALSE(mundo.Listas().GetDummiesActivos().Contiene(&dummy));
    EXPECT_EQ(dummy.flags & DUMMY_FUERA_DE_ACTIVOS, 0);
    b.SetDummy(nullptr);

    // Nothing sees without a vision.
    Bicho otro;
    EXPECT_FALSE(b.VeBichoLista1(&otro));
    EXPECT_EQ(b.GetVistaActiva(), nullptr);
    EXPECT_EQ(b.SetMotorEvitaBichos(1), 0);
}

// ---- Company and watchers, by the contact grid ----

class BichoCompaniaTest : public BichoColocacionTest {
protected:
    BichoCompaniaTest()
    {
        auto* r = new RejillaColision;
        EXPECT_EQ(r->Inicializa(0, 0, 2000, 2000), 0);
        PonPropio(mundo.GetGeometriaEscenario(0)->rejillaColision, r);
        rejilla = r;
    }
    void Entra(BichoNotas& b, int32_t bando, Vector3D p)
    {
        Pon(b.bicho, 0, p);
        b.bicho.SetEscenario(0);
        b.bicho.SetBandoActual(bando);
        rejilla->AnadeBicho(&b.bicho);
    }
    RejillaColision* rejilla = nullptr;
};

TEST_F(BichoCompaniaTest, CompanyWithinAHundredUnits)
{
    BichoNotas yo, cerca, lejos, enemigo;
    Entra(yo, BANDO_ALIADO, {500, 500, 0});
    Entra(lejos, BANDO_ALIADO, {620, 500, 0});
    Entra(enemigo, BANDO_ALEMAN, {510, 500, 0});
    EXPECT_FALSE(yo.bicho.TieneCompaneroCerca());
    Entra(cerca, BANDO_ALIADO, {560, 560, 0});
    EXPECT_TRUE(yo.bicho.TieneCompaneroCerca());
    yo.bicho.PonEstado(PALABRA_ENTIDAD, 0x20);
    EXPECT_FALSE(yo.bicho.TieneCompaneroCerca());
}

// Counts made while deferred answer as the counts one by one and leave every bicho the same stamp,
// which a reader in between already sees.
TEST_F(BichoCompaniaTest, DeferredCountsLeaveTheSameStamps)
{
    BichoNotas a, b, c, d;
    Entra(a, BANDO_ALIADO, {500, 500, 0});
    Entra(b, BANDO_ALIADO, {540, 500, 0});
    Entra(c, BANDO_ALIADO, {580, 520, 0});
    Entra(d, BANDO_ALEMAN, {700, 500, 0});  // in the cells of c's count only
    Bicho* const todos[] = {&a.bicho, &b.bicho, &c.bicho, &d.bicho};
    // The answers of a, c and a again; each bicho's stamp counted back from the world's stamp.
    auto cuentas = [&] {
        std::vector<bool> r;
        for (Bicho* quien : {&a.bicho, &c.bicho, &a.bicho}) r.push_back(quien->TieneCompaneroCerca());
        return r;
    };
    auto atras = [&] {
        std::vector<uint32_t> r;
        for (Bicho* x : todos) r.push_back(mundo.GetMarcaVisita() - x->GetMarcaVisita());
        return r;
    };
    const std::vector<bool> directas = cuentas();
    const std::vector<uint32_t> directos = atras();
    EXPECT_EQ(directas, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(directos, (std::vector<uint32_t>{0, 0, 0, 1}));
    {
        const SellosCompaniaAplazados aplazando;
        EXPECT_EQ(cuentas(), directas);
        // a's last count stopped at b: c takes its stamp from the noted cells when it is read.
        EXPECT_TRUE(c.bicho.MarcadoEnTickActual());
        EXPECT_FALSE(d.bicho.MarcadoEnTickActual());
        EXPECT_EQ(cuentas(), directas);
    }
    EXPECT_EQ(atras(), directos);
    {
        // Nested deferrals write their stamps when the outer one ends.
        const SellosCompaniaAplazados fuera;
        {
            const SellosCompaniaAplazados dentro;
            EXPECT_EQ(cuentas(), directas);
        }
        EXPECT_EQ(cuentas(), directas);
    }
    EXPECT_EQ(atras(), directos);
}

TEST_F(BichoCompaniaTest, AGermanWithinFiveCellsThatSeesTheBicho)
{
    BichoNotas yo, aleman;
    Entra(yo, BANDO_ALIADO, {500, 500, 0});
    EXPECT_FALSE(yo.bicho.HayAlemanConVisual());
    Entra(aleman, BANDO_ALEMAN, {500 + 64 * 6 + 10, 500, 0});  // six cells away
    EXPECT_FALSE(yo.bicho.HayAlemanConVisual());
    rejilla->Vacia();
    Entra(yo, BANDO_ALIADO, {500, 500, 0});
    Entra(aleman, BANDO_ALEMAN, {500 + 64 * 4, 500, 0});
    EXPECT_TRUE(yo.bicho.HayAlemanConVisual());
    servicios.lineaVista = false;
    EXPECT_FALSE(yo.bicho.HayAlemanConVisual());
    servicios.lineaVista = true;
    aleman.bicho.PonEstado(PALABRA_CRIATURA, CRIATURA_FUERA_DE_COMBATE);
    EXPECT_FALSE(yo.bicho.HayAlemanConVisual());
}

}  // namespace
