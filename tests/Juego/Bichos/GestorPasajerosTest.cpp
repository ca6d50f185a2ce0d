// The passenger manager of mounts and carriers: its options, seating at once or with an entry
// animation, cancelling an entry, getting off, placing the seated passengers with the owner,
// and its save block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Geometria/EscenaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Registros/FilaSustituta.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MundoGrabaCargaVacio.h"
#include "data/FicheroDatos.h"
#include "Juego/Comun/GrabaCargaMundo.h"

namespace {

constexpr int32_t ANIM_ENTRADA = 5;
constexpr int32_t ANIM_SENTADO = 6;
constexpr int32_t ANIM_SALIDA = 7;
constexpr int32_t FRAMES = 12;

// A seat and a seat's occupancy, as the cabin keeps them.
struct Plaza {
    int32_t numero = 0;
    bool muestra = true;
    std::map<int32_t, int32_t> entradas;  // entry kind -> animation
    Punto2D desplazamiento;
    uint32_t angulo = 0;
    Vector3D tumbado;
};
struct Ocupacion {
    Plaza* plaza = nullptr;
    Bicho* pasajero = nullptr;
    bool entrando = false;
};
OcupacionPlaza* O(Ocupacion* o) { return reinterpret_cast<OcupacionPlaza*>(o); }
Ocupacion* O(const OcupacionPlaza* o) { return reinterpret_cast<Ocupacion*>(const_cast<OcupacionPlaza*>(o)); }
PlazaHabitaculo* P(Plaza* p) { return reinterpret_cast<PlazaHabitaculo*>(p); }
Plaza* P(const PlazaHabitaculo* p) { return reinterpret_cast<Plaza*>(const_cast<PlazaHabitaculo*>(p)); }

// A cabin with its seats and passengers (the vehicles', stood in here); every call the manager
// makes on it, on a passenger part or on a passenger's graphics is written to one log.
class Cabina : public ServiciosPasajeros {
public:
    std::vector<Ocupacion*> pasajeros;
    std::vector<std::string> registro;
    uint32_t anguloExtra = 0;

    bool IsEntrando(const OcupacionPlaza* o) override { return O(o)->entrando; }
    void SetEntrando(OcupacionPlaza* o, bool e) override { O(o)->entrando = e; }
    int32_t GetNumeroPlaza(const OcupacionPlaza* o) override { return O(o)->plaza->numero; }
    PlazaHabitaculo* GetPlaza(const OcupacionPlaza* o) override { return P(O(o)->plaza); }
    Bicho* GetPasajero(const OcupacionPlaza* o) override { return O(o)->pasajero; }
    OcupacionPlaza* GetOcupacion(Habitaculo*, int32_t n) override
    {
        for (Ocupacion* o : pasajeros) {
            if (o->plaza->numero == n) return O(o);
        }
        return nullptr;
    }
    OcupacionPlaza* GetOcupacionPasajero(Habitaculo*, int32_t i) override
    {
        return i < static_cast<int32_t>(pasajeros.size()) ? O(pasajeros[static_cast<size_t>(i)]) : nullptr;
    }
    void ActualizaGraficoPasajero(Habitaculo*, Bicho*) override { registro.push_back("grafico"); }
    // A seat emptied or freed leaves the passenger list.
    void VaciaPlaza(Habitaculo*, Bicho*, int32_t n) override
    {
        registro.push_back("vacia " + std::to_string(n));
        Sale(n);
    }
    void LiberaPlaza(Habitaculo*, Bicho*, int32_t n) override
    {
        registro.push_back("libera " + std::to_string(n));
        Sale(n);
    }
    void Sale(int32_t n)
    {
        std::erase_if(pasajeros, [n](const Ocupacion* o) { return o->plaza->numero == n; });
    }
    bool GetAnimacionEntrada(const PlazaHabitaculo* p, int32_t tipo, int32_t& a) override
    {
        auto it = P(p)->entradas.find(tipo);
        if (it == P(p)->entradas.end()) return false;
        a = it->second;
        return true;
    }
    int32_t GetAnimacionSentado(const PlazaHabitaculo*) override { return ANIM_SENTADO; }
    Punto2D GetDesplazamiento(const PlazaHabitaculo* p) override { return P(p)->desplazamiento; }
    uint32_t GetAnguloPlaza(const PlazaHabitaculo* p) override { return P(p)->angulo; }
    Vector3D GetVectorTumbado(const PlazaHabitaculo* p) override { return P(p)->tumbado; }
    bool MuestraPasajero(const PlazaHabitaculo* p) override { return P(p)->muestra; }
    void TerminaTransicion(PasajeroBicho*, int32_t opcion) override
    {
        registro.push_back("termina " + std::to_string(opcion));
    }
    void Baja(PasajeroBicho*) override { registro.push_back("baja"); }
    uint32_t GetAnguloExtra(Motor*) override { return anguloExtra; }
};

std::vector<std::string>* g_registro = nullptr;

// A passenger's animator, on the figure of its own representation file "P<n>.ANI": its animation
// requests go to the log as "P<n> anima <index>".
class AnimadorPasajero : public AnimadorSimple {
public:
    explicit AnimadorPasajero(std::string n) : nombre(std::move(n)) {}
    void PideAnimacion(int32_t a, float frame, float velocidad) override
    {
        g_registro->push_back(nombre + " anima " + std::to_string(a));
        AnimadorSimple::PideAnimacion(a, frame, velocidad);
    }
    std::string nombre;
};

// The pose controller of a passenger's representation (it stands in the row "ZODIAK" of the
// controllers' registry): the raised and lowered root as "P<n> eleva <z>" and "P<n> baja".
class ControlPasajero : public ControlModelo3d {
public:
    int32_t Inicializa(const InterfazRepresentacion* r) override
    {
        const auto* representacion = dynamic_cast<const Representacion*>(r);
        const std::string fichero = representacion != nullptr ? representacion->GetNombre() : "";
        nombre = fichero.substr(0, fichero.find('.'));
        return ControlModelo3d::Inicializa(r);
    }
    void SetDesplazamientoRaiz(const Vector3D* p) override
    {
        g_registro->push_back(nombre + " eleva " + std::to_string(static_cast<int32_t>(p->z)));
    }
    void QuitaDesplazamientoRaiz() override { g_registro->push_back(nombre + " baja"); }
    std::string nombre;
};

// A world that names the bichos of a test.
class MundoNombres : public MundoGrabaCargaVacio {
public:
    std::vector<Bicho*> bichos;
    MundoNombres() { PonMundoGrabaCarga(this); }
    ~MundoNombres() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos) {
            if (std::string(b->GetNombre()) == n) return b;
        }
        return nullptr;
    }
};

int g_habitaculo = 0;

// A stream that takes only so many bytes, as a full disk does.
class FlujoLleno : public FlujoGrabaCarga {
public:
    explicit FlujoLleno(uint32_t bytes) : cabe(bytes) {}
    uint32_t Lee(void*, uint32_t) override { return 0; }
    uint32_t Escribe(const void*, uint32_t n) override
    {
        const uint32_t escrito = n < cabe ? n : cabe;
        cabe -= escrito;
        return escrito;
    }

private:
    uint32_t cabe;
};

class GestorPasajerosTest : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Representacion::creaControl = &Representacion::CreaControlRegistro;
        g_registro = &cabina.registro;
        PonServiciosPasajeros(&cabina);
        dueno.SetNombre("Elefante");
        dueno.SetCargado(1);
        dueno.SetHabitaculo(reinterpret_cast<Habitaculo*>(&g_habitaculo));
        dueno.PonPosicion({100, 200, 10});
        dueno.SetAngulo(1000);
        dueno.SetEscenario(0);
        mundo.bichos.push_back(&dueno);
    }
    void TearDown() override
    {
        gestor.Libera();
        for (auto& b : gente) {
            b->SetMotor(nullptr);
            b->LiberaPartes();
        }
        gente.clear();
        dueno.SetCargado(0);
        dueno.SetHabitaculo(nullptr);
        PonServiciosPasajeros(nullptr);
        g_registro = nullptr;
        ConAnimador::TearDown();
    }
    void Configura(const char* texto)
    {
        ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
        ASSERT_EQ(gestor.Inicializa(fichero.GetRaiz()), 0);
        ASSERT_EQ(gestor.SetDueno(&dueno), 0);
    }
    // A passenger named after its seat, sitting in it.
    Ocupacion* Pasajero(int32_t numero, bool muestra = true)
    {
        plazas.push_back(std::make_unique<Plaza>());
        plazas.back()->numero = numero;
        plazas.back()->muestra = muestra;
        plazas.back()->entradas[1] = ANIM_ENTRADA;
        gente.push_back(std::make_unique<Bicho>());
        Bicho* b = gente.back().get();
        const std::string nombre = "P" + std::to_string(numero);
        b->SetNombre(nombre.c_str());
        b->SetEscenario(0);
        // Its own representation, so that its pose controller is its own: the entry and exit
        // animations last 12 frames.
        EscribeTexto("DATA\\ANIMS\\" + nombre + ".ANI",
                     Ani(std::string("[ .SEC ") + GetNombreAnimacion(ANIM_ENTRADA) +
                             " .USAR ANDAR .EMPIEZA 10 ] [ .SEC " + GetNombreAnimacion(ANIM_SENTADO) +
                             " .USAR QUIETO ] [ .SEC " + GetNombreAnimacion(ANIM_SALIDA) + " .USAR ANDAR .EMPIEZA 10 ]",
                         "", "ZODIAK"));
        auto* animador = new AnimadorPasajero(nombre);
        EXPECT_EQ(animador->ConfiguraPorNombre(0, (nombre + ".ANI").c_str(), 10.0f, 40.0f, false), 0);
        b->SetAnimador(animador);
        mundo.bichos.push_back(b);
        ocupaciones.push_back(std::make_unique<Ocupacion>(Ocupacion{plazas.back().get(), b, false}));
        cabina.pasajeros.push_back(ocupaciones.back().get());
        return ocupaciones.back().get();
    }
    int32_t Sienta(Ocupacion* o, int32_t tipo = 1, uint8_t animado = 1, int32_t opcion = 3)
    {
        AvisoAsiento aviso{O(o), tipo, animado};
        return gestor.AsientaPasajero(&aviso, opcion);
    }

    prueba_bichos::FilaSustituta<ControlModelo3d> control{RegistroControladoresModelo::BuscaEntrada("ZODIAK"),
                                                          Entrada<ControlPasajero, ControlModelo3d>("")};
    Cabina cabina;
    MundoNombres mundo;
    Bicho dueno;
    GestorPasajeros gestor;
    FicheroDatosTexto fichero;
    std::vector<std::unique_ptr<Plaza>> plazas;
    std::vector<std::unique_ptr<Bicho>> gente;
    std::vector<std::unique_ptr<Ocupacion>> ocupaciones;
};

TEST_F(GestorPasajerosTest, OptionsAndOwner)
{
    EXPECT_EQ(gestor.Inicializa(nullptr), 1);
    EXPECT_EQ(gestor.configurado, 0);
    Configura("[ .POS_PASAJEROS_DIFERENCIADA 1 .PASAJEROS_ORDENADOS_POR_ARRIBA 1 ]");
    EXPECT_EQ(gestor.configurado, 1);
    EXPECT_EQ(gestor.posDiferenciada, 1);
    EXPECT_EQ(gestor.tumbados, 0);
    EXPECT_EQ(gestor.ordenadosPorArriba, 1);
    // Only a loaded bicho with a cabin owns the manager.
    Bicho sinCabina, sinCargar;
    sinCabina.SetCargado(1);
    sinCargar.SetHabitaculo(dueno.GetHabitaculo());
    for (Bicho* b : {static_cast<Bicho*>(nullptr), &sinCabina, &sinCargar}) EXPECT_EQ(gestor.SetDueno(b), 1);
    EXPECT_EQ(gestor.dueno, &dueno);
    sinCargar.SetHabitaculo(nullptr);
    sinCabina.SetCargado(0);
    // A manager never configured releases with empty lists.
    GestorPasajeros nuevo;
    nuevo.Libera();
    EXPECT_TRUE(nuevo.IsSinPendientes());
}

// Before the manager's first tick a passenger takes its seat at once, even when the seat has an
// entry animation; the seat says whether it shows its passenger.
TEST_F(GestorPasajerosTest, BeforeTheFirstTickSeatsAtOnce)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(1);
    Ocupacion* b = Pasajero(2, false);
    EXPECT_EQ(Sienta(a), 0);
    EXPECT_EQ(Sienta(b), 0);
    EXPECT_TRUE(gestor.IsSinPendientes());
    EXPECT_FALSE(a->entrando);
    const std::vector<std::string> esperado{"grafico", "termina 3", "P1 anima 6", "grafico", "termina 3"};
    EXPECT_EQ(cabina.registro, esperado);
    EXPECT_EQ(a->pasajero->GetVisible(), 1);
    EXPECT_EQ(b->pasajero->GetVisible(), 0);
    EXPECT_EQ(a->pasajero->GetPosicion().x, 100.0f);
    EXPECT_EQ(a->pasajero->GetAngulo(), 1000u);
}

// After the first tick an entry animation of 12 frames keeps the manager busy for 11 ticks; at
// the 12th the passenger sits and from then on goes with the owner.
TEST_F(GestorPasajerosTest, AnEntryAnimationPlaysToTheEnd)
{
    Configura("[ .PASAJEROS_ORDENADOS_POR_ARRIBA 1 ]");
    Ocupacion* a = Pasajero(4);
    gestor.Actualiza();
    EXPECT_EQ(Sienta(a), 0);
    EXPECT_TRUE(a->entrando);
    ASSERT_EQ(gestor.GetEntrando().GetCuenta(), 1);
    // A second notice while it enters changes nothing.
    cabina.registro.clear();
    EXPECT_EQ(Sienta(a), 1);
    EXPECT_TRUE(cabina.registro.empty());
    for (int32_t tick = 1; tick < FRAMES; ++tick) {
        gestor.Actualiza();
        EXPECT_FALSE(gestor.IsSinPendientes()) << tick;
    }
    dueno.PonPosicion({300, 300, 0});
    gestor.Actualiza();
    EXPECT_TRUE(gestor.IsSinPendientes());
    EXPECT_FALSE(a->entrando);
    EXPECT_EQ(cabina.registro, (std::vector<std::string>{"grafico", "termina 0", "P4 anima 6"}));
    EXPECT_EQ(a->pasajero->GetPosicion().x, 300.0f);
}

// An entry with no ticks left (a record read back from a save: animations have at least one
// frame) ends at the next tick rather than never.
TEST_F(GestorPasajerosTest, AnEntryWithNoTicksLeftEndsAtTheNextTick)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(4);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(a), 0);
    CLista<PasajeroEntrando*>::Valor(gestor.GetEntrando().GetPrimero())->restantes = 0;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.Serializa(d, f); });
    GestorPasajeros copia;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes), 0);
    ASSERT_FALSE(copia.IsSinPendientes());
    copia.Actualiza();
    EXPECT_TRUE(copia.IsSinPendientes());
    EXPECT_FALSE(a->entrando);
}

TEST_F(GestorPasajerosTest, WithoutAnAnimationForTheEntryKindSeatsAtOnce)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(1);
    gestor.Actualiza();
    EXPECT_EQ(Sienta(a, 2), 1);
    EXPECT_TRUE(gestor.IsSinPendientes());
    EXPECT_EQ(cabina.registro.front(), "grafico");
    EXPECT_EQ(cabina.registro[1], "termina 0");
    // Null notices and seats without their entry do nothing.
    EXPECT_EQ(gestor.AsientaPasajero(nullptr, 0), 1);
    Ocupacion sinPlaza{nullptr, a->pasajero, false};
    AvisoAsiento aviso{O(&sinPlaza), 1, 1};
    EXPECT_EQ(gestor.AsientaPasajero(&aviso, 0), 1);
}

TEST_F(GestorPasajerosTest, GettingOffWhileEnteringCancelsTheEntry)
{
    Configura("[ .PASAJEROS_ORDENADOS_POR_ARRIBA 1 ]");
    Ocupacion* a = Pasajero(2);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(a), 0);
    cabina.registro.clear();
    AvisoBajada baja;
    baja.pasajero = a->pasajero;
    baja.entrando = 1;
    EXPECT_EQ(gestor.ProcesaBajada(&baja), 0);
    EXPECT_EQ(cabina.registro, (std::vector<std::string>{"P2 baja", "baja", "libera 2"}));
    EXPECT_TRUE(gestor.IsSinPendientes());
    EXPECT_EQ(gestor.ProcesaBajada(&baja), 1);
    for (int32_t tick = 0; tick < FRAMES + 2; ++tick) gestor.Actualiza();
    EXPECT_EQ(std::count(cabina.registro.begin(), cabina.registro.end(), "termina 0"), 0);
}

// Getting off: where it is, at an exit on the floor found there, or with an exit animation that
// ends at the exit.
TEST_F(GestorPasajerosTest, GettingOff)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 400, 400, 8.0f);
    auto escena = prueba::CargaEscena(malla.Termina("CUADRA", {"Z"}));
    ASSERT_TRUE(escena);
    Configura("[ ]");
    Ocupacion* a = Pasajero(3);
    AvisoBajada baja;
    baja.pasajero = a->pasajero;
    baja.plaza = 3;
    baja.conSalida = 1;
    baja.salida = {150, 220, 0};
    baja.angulo = 77;
    // No floor under the owner: nothing happens.
    EXPECT_EQ(gestor.ProcesaBajada(&baja), 1);
    EXPECT_TRUE(cabina.registro.empty());
    dueno.SetPoligono(&prueba::Poligono(*escena->GetGeometria(0), 0));
    EXPECT_EQ(gestor.ProcesaBajada(&baja), 1);
    EXPECT_EQ(a->pasajero->GetPosicion().z, 8.0f);
    EXPECT_EQ(a->pasajero->GetAngulo(), 77u);
    EXPECT_EQ(a->pasajero->GetPoligono(), dueno.GetPoligono());
    EXPECT_EQ(cabina.registro, (std::vector<std::string>{"baja", "vacia 3"}));
    // With an exit animation the passenger plays it at the owner's place and reaches the exit
    // when it ends.
    cabina.registro.clear();
    a->pasajero->PonVisible(0);
    baja.animado = 1;
    baja.animacionSalida = ANIM_SALIDA;
    baja.salida = {50, 60, 0};
    EXPECT_EQ(gestor.ProcesaBajada(&baja), 1);
    EXPECT_EQ(a->pasajero->GetVisible(), 1);
    EXPECT_EQ(a->pasajero->GetPosicion().x, 100.0f);
    EXPECT_EQ(cabina.registro, std::vector<std::string>{"P3 anima 7"});
    for (int32_t tick = 0; tick < FRAMES; ++tick) gestor.Actualiza();
    EXPECT_TRUE(gestor.IsSinPendientes());
    EXPECT_EQ(a->pasajero->GetPosicion().x, 50.0f);
    EXPECT_EQ(a->pasajero->GetPosicion().z, 8.0f);
    EXPECT_EQ(cabina.registro.back(), "vacia 3");
    dueno.SetPoligono(nullptr);
    a->pasajero->SetPoligono(nullptr);
}

// Every seated passenger goes with the owner: at its position, or at its seat's own offset
// turned with the owner.
TEST_F(GestorPasajerosTest, PassengersGoWithTheOwner)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(1);
    Ocupacion* b = Pasajero(2);
    cabina.anguloExtra = 5;
    gestor.Actualiza();
    for (Ocupacion* o : {a, b}) {
        EXPECT_EQ(o->pasajero->GetPosicion().y, 200.0f);
        EXPECT_EQ(o->pasajero->GetAngulo(), 1000u);  // no motor, no extra
    }
    b->pasajero->SetMotor(reinterpret_cast<Motor*>(&g_habitaculo));
    gestor.Actualiza();
    EXPECT_EQ(a->pasajero->GetAngulo(), 1000u);
    EXPECT_EQ(b->pasajero->GetAngulo(), 1005u);

    GestorPasajeros separado;
    ASSERT_EQ(fichero.LeeTexto("[ .POS_PASAJEROS_DIFERENCIADA 1 ]", nullptr), 0);
    ASSERT_EQ(separado.Inicializa(fichero.GetRaiz()), 0);
    ASSERT_EQ(separado.SetDueno(&dueno), 0);
    a->plaza->desplazamiento = {10, 0};
    a->plaza->angulo = 300;
    dueno.SetAngulo(1u << 30);  // a quarter turn
    separado.Actualiza();
    EXPECT_NEAR(a->pasajero->GetPosicion().x, 100.0f, 1e-4f);
    EXPECT_NEAR(a->pasajero->GetPosicion().y, 210.0f, 1e-4f);
    EXPECT_EQ(a->pasajero->GetAngulo(), (1u << 30) + 300u);
    // A passenger in another scene is moved there.
    b->pasajero->SetEscenario(1);
    b->pasajero->SetMotor(nullptr);
    separado.Actualiza();
    EXPECT_EQ(b->pasajero->GetEscenario(), 0);
}

TEST_F(GestorPasajerosTest, SavedWithPassengersInMidBoarding)
{
    Configura("[ .PASAJEROS_TUMBADOS 1 .PASAJEROS_ORDENADOS_POR_ARRIBA 1 ]");
    Ocupacion* a = Pasajero(1);
    Ocupacion* b = Pasajero(2);
    Ocupacion* c = Pasajero(3);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(a), 0);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(b), 0);
    AvisoBajada baja;
    baja.pasajero = c->pasajero;
    baja.plaza = 3;
    baja.conSalida = baja.animado = 1;
    baja.animacionSalida = ANIM_SALIDA;
    baja.salida = {1, 2, 3};
    baja.angulo = 44;
    gestor.ProcesaBajada(&baja);
    gestor.Actualiza();

    const auto graba = [&](GestorPasajeros& g) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Serializa(d, f); });
    };
    const std::vector<uint8_t> bytes = graba(gestor);
    GestorPasajeros copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.configurado, 1);
    EXPECT_EQ(copia.dueno, &dueno);
    EXPECT_EQ(copia.tumbados, 1);
    EXPECT_EQ(copia.ordenadosPorArriba, 1);
    EXPECT_EQ(copia.posDiferenciada, 0);
    EXPECT_EQ(copia.actualizado, 0);
    ASSERT_EQ(copia.GetEntrando().GetCuenta(), 2);
    const PasajeroEntrando* e = CLista<PasajeroEntrando*>::Valor(copia.GetEntrando().GetPrimero());
    EXPECT_EQ(e->pasajero, a->pasajero);
    EXPECT_EQ(e->vehiculo, &dueno);
    EXPECT_EQ(e->transcurridos, 2);
    EXPECT_EQ(e->restantes, FRAMES - 2);
    ASSERT_EQ(copia.GetSaliendo().GetCuenta(), 1);
    const PasajeroSaliendo* s = CLista<PasajeroSaliendo*>::Valor(copia.GetSaliendo().GetPrimero());
    EXPECT_EQ(s->pasajero, c->pasajero);
    EXPECT_EQ(s->destino.z, 3.0f);
    EXPECT_EQ(s->angulo, 44u);
    EXPECT_EQ(s->restantes, FRAMES - 1);
    EXPECT_EQ(graba(copia), bytes);

    // A name that no longer finds its bicho fails the load and leaves nothing half-read; the
    // live manager that was saved is untouched.
    mundo.bichos.pop_back();
    GestorPasajeros rota;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return rota.Serializa(d, f); }, bytes), 1);
    EXPECT_EQ(rota.configurado, 0);
    EXPECT_EQ(rota.dueno, nullptr);
    EXPECT_TRUE(rota.IsSinPendientes());
    // A save that fails half-way leaves the live manager as it was.
    for (uint32_t cabe : {0u, 20u, static_cast<uint32_t>(bytes.size()) - 1}) {
        FlujoLleno lleno(cabe);
        EXPECT_EQ(gestor.Serializa(GRABA, &lleno), 1) << cabe;
        EXPECT_EQ(gestor.configurado, 1);
        EXPECT_EQ(gestor.dueno, &dueno);
        EXPECT_EQ(gestor.GetEntrando().GetCuenta(), 2);
        EXPECT_EQ(gestor.GetSaliendo().GetCuenta(), 1);
    }
}

// Saved counts are taken only when the record can play to its end within 32 bits: a block whose
// entering or leaving record could overflow its count at a later tick is refused.
TEST_F(GestorPasajerosTest, SavedCountsOutsideTheirRangeAreRefused)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(1);
    Ocupacion* c = Pasajero(3);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(a), 0);
    AvisoBajada baja;
    baja.pasajero = c->pasajero;
    baja.plaza = 3;
    baja.conSalida = baja.animado = 1;
    baja.animacionSalida = ANIM_SALIDA;
    gestor.ProcesaBajada(&baja);
    PasajeroEntrando* entra = CLista<PasajeroEntrando*>::Valor(gestor.GetEntrando().GetPrimero());
    PasajeroSaliendo* sale = CLista<PasajeroSaliendo*>::Valor(gestor.GetSaliendo().GetPrimero());
    struct Caso {
        int32_t transcurridos, restantes;
        bool carga;
    } const casos[] = {
        {0, 5, true},          {INT32_MAX - 1, 1, true},  {INT32_MAX - 6, 6, true},
        {10, 0, true},         {0, INT32_MIN + 1, true},  {INT32_MAX, 5, false},
        {INT32_MAX, 0, false}, {INT32_MAX - 5, 6, false}, {-1, 5, false},
        {INT32_MIN, 5, false}, {0, INT32_MIN, false},
    };
    for (bool entrando : {true, false}) {
        for (const Caso& k : casos) {
            int32_t& transcurridos = entrando ? entra->transcurridos : sale->transcurridos;
            int32_t& restantes = entrando ? entra->restantes : sale->restantes;
            const int32_t antes[2] = {transcurridos, restantes};
            transcurridos = k.transcurridos;
            restantes = k.restantes;
            const std::vector<uint8_t> bytes =
                GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.Serializa(d, f); });
            transcurridos = antes[0];
            restantes = antes[1];
            GestorPasajeros g;
            EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Serializa(d, f); }, bytes),
                      k.carga ? 0 : 1)
                << entrando << " " << k.transcurridos << " " << k.restantes;
            EXPECT_EQ(g.IsSinPendientes(), !k.carga);
        }
    }
}

// Damaged blocks: every cut is refused cleanly, and record counts beyond the stream are refused
// before anything is allocated.
TEST_F(GestorPasajerosTest, DamagedBlocksAreRefused)
{
    Configura("[ ]");
    Ocupacion* a = Pasajero(1);
    gestor.Actualiza();
    ASSERT_EQ(Sienta(a), 0);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.Serializa(d, f); });
    for (size_t n = 1; n < bytes.size(); ++n) {
        const std::vector<uint8_t> corto(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        GestorPasajeros g;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Serializa(d, f); }, corto), 1) << n;
        EXPECT_TRUE(g.IsSinPendientes());
    }
    // The entering count is the first word after the owner's name.
    std::vector<uint8_t> enorme = bytes;
    const size_t cuenta = 1 + 4 + std::strlen("Elefante") + 1;
    for (size_t i = 0; i < 4; ++i) enorme[cuenta + i] = i == 3 ? 0x7F : 0xFF;
    GestorPasajeros g;
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Serializa(d, f); }, enorme), 1);
    // A record whose opening or closing mark is not "PASA" is no record.
    for (size_t marca : {cuenta + 4, bytes.size() - 3 - 4 - 4}) {
        std::vector<uint8_t> sinMarca = bytes;
        ASSERT_EQ(sinMarca[marca], 'P') << marca;
        sinMarca[marca] = 'X';
        GestorPasajeros m;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, sinMarca), 1)
            << marca;
        EXPECT_TRUE(m.IsSinPendientes());
        EXPECT_EQ(m.configurado, 0);
    }
    // Unconfigured: one byte.
    GestorPasajeros vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.Serializa(d, f); }).size(), 1u);
}

}  // namespace
