// The world's contact pass on a small flat scene made in code: who touches whom, who is warned by a
// vehicle or a danger zone, what the motors record; and its save block.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorPrueba.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "comun/GrabaEnMemoria.h"
#include "comun/MovilidadTransitable.h"
#include "data/FicheroDatos.h"

namespace {

constexpr float kAlto = 50.0f;  // every body's height
constexpr float kRadio = 5.0f;

// A bicho that keeps the events it receives.
class BichoContacto : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        eventos.push_back({codigo, parametro});
        if (codigo == EVENTO_HUYE_A) huida = *static_cast<const PosMundo*>(parametro);
        if (codigo == EVENTO_CONTACTO && alContacto) alContacto();
    }
    int32_t Cuenta(int32_t codigo, const void* parametro = nullptr) const
    {
        int32_t n = 0;
        for (const auto& e : eventos) n += e.first == codigo && (parametro == nullptr || e.second == parametro);
        return n;
    }
    std::vector<std::pair<int32_t, void*>> eventos;
    PosMundo huida;
    // What the bicho does on a contact, besides keeping it.
    std::function<void()> alContacto;
};

// A motor whose signed speed and followed bicho the test sets.
class MotorContacto : public MotorPrueba {
public:
    float GetVelocidad() override { return velocidad; }
    Bicho* GetBichoSeguido() override { return seguido; }
    Bicho* seguido = nullptr;
};

struct Datos {
    FicheroDatosTexto fichero;
    explicit Datos(const std::string& texto) { EXPECT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0) << texto; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

// Front zone 40 ahead and 20 wide, rear zone 30 behind.
const char* const kZonas = "[ .ZONA_AVISO_ATROPELLO_DELANTE ( ( 0 -10 ) ( 40 -10 ) ( 40 10 ) ( 0 10 ) ) "
                           ".ZONA_AVISO_ATROPELLO_DETRAS ( ( 0 -10 ) ( -30 -10 ) ( -30 10 ) ( 0 10 ) ) "
                           ".ARISTAS_ESCAPE_DELANTE ( ( 0 1 ) ( 2 3 ) ) .ARISTAS_ESCAPE_DETRAS ( ( 0 1 ) ( 3 2 ) ) ]";

// One flat square scene 640 by 640 at height 0 and the bodies standing on it; the pass sees them
// as the world's collision list.
class Escena : public EntornoContactos {
public:
    Escena()
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 640, 640, 0);
        lista = prueba::CargaEscena(malla.Termina("PLANA", {}));
        if (lista) geometria = lista->GetGeometria(0);
        EXPECT_TRUE(geometria && geometria->rejillaColision);
        EXPECT_EQ(control.Inicializa(), 0);
    }
    ~Escena() override
    {
        for (auto& b : bichos) b->SetMotor(nullptr);
    }

    // A body of the class at (x, y, z); a walker, a vehicle with the warning zones, or a still one.
    BichoContacto& Anade(int32_t clase, float x, float y, float z = 0.0f, bool zonas = false)
    {
        bichos.push_back(std::make_unique<BichoContacto>());
        motores.push_back(std::make_unique<MotorContacto>());
        BichoContacto& b = *bichos.back();
        b.SetTipoColision(clase);
        b.PonPosicion({x, y, z});
        b.SetEscenario(0);
        b.SetPoligono(geometria->GetPoligonoEnPunto(x, y));
        auto* v = new Cilindro;
        v->SetCilindro(kAlto, kRadio);
        b.SetVolumenColision(v);
        MotorContacto& m = *motores.back();
        if (zonas) {
            Datos d(kZonas);
            EXPECT_EQ(m.Configura(d.Raiz(), &b), 0);
            EXPECT_NE(m.GetAvisoAtropello(), nullptr);
        } else {
            EXPECT_EQ(m.SetBicho(&b), 0);
        }
        b.SetMotor(&m);
        return b;
    }
    MotorContacto& MotorDe(Bicho& b) { return static_cast<MotorContacto&>(*b.GetMotor()); }
    // A vehicle that moved this tick.
    void Mueve(Bicho& b) { b.PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO); }
    void Pasa() { control.Actualiza(*this); }

    uint32_t AvanzaMarcaVisita() override { return ++marca; }
    void VaciaRejillas() override { geometria->rejillaColision->Vacia(); }
    RejillaColision* GetRejilla(int32_t e) override { return e == 0 ? geometria->rejillaColision.get() : nullptr; }
    GeometriaEscenario* GetGeometria(int32_t e) override { return e == 0 ? geometria : nullptr; }
    int32_t GetNumEscenarios() override { return 1; }
    void RecorreColisionables(const std::function<void(Bicho*)>& visita) override
    {
        for (auto& b : bichos) visita(b.get());
    }
    void AplicaPoligonoEspecial(Bicho*) override {}
    void AplicaCambiosSector() override { ++cambiosAplicados; }
    void RecorreZonasOcupacion(int32_t e, const std::function<void(ZonaOcupacion&)>& visita) override
    {
        for (ZonaOcupacion* z : zonas)
            if (z->escenario == e) visita(*z);
    }
    void RecorreCablesDinamicos(const std::function<void(CableDinamico&)>&) override {}

    prueba::MovilidadTransitable movilidad;
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* geometria = nullptr;
    std::vector<std::unique_ptr<BichoContacto>> bichos;
    std::vector<std::unique_ptr<MotorContacto>> motores;
    std::vector<ZonaOcupacion*> zonas;
    ControlAtropello control;
    uint32_t marca = 0;
    int32_t cambiosAplicados = 0;
};

bool Registra(const CArrayDin<Bicho*>& lista, const Bicho* b)
{
    for (int32_t i = 0; i < lista.GetCuenta(); ++i)
        if (lista[i] == b) return true;
    return false;
}

TEST(ControlAtropello, WalkersTouchWithin24UnitsUnlessOneFollowsTheOther)
{
    const struct {
        const char* caso;
        float separacion;
        float alturaB;
        bool sigue;
        bool tocan;
    } kCasos[] = {
        {"24 apart (576 squared)", 24.0f, 0.0f, false, true},
        {"24.01 apart", 24.01f, 0.0f, false, false},
        {"close", 10.0f, 0.0f, false, true},
        {"close, one follows the other", 10.0f, 0.0f, true, false},
        {"close, one a body's height above", 10.0f, kAlto, false, false},
        {"close, one just below that", 10.0f, kAlto - 1.0f, false, true},
        // Near a cell's border the next cell is searched too (cells of 64 units).
        {"across a cell border", 20.0f, 0.0f, false, true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        const float x0 = std::string(c.caso) == "across a cell border" ? 118.0f : 100.0f;
        BichoContacto& a = e.Anade(COLISION_PEATON, x0, 100);
        BichoContacto& b = e.Anade(COLISION_PEATON, x0 + c.separacion, 100, c.alturaB);
        if (c.sigue) e.MotorDe(b).seguido = &a;
        e.Pasa();
        EXPECT_EQ(a.Cuenta(EVENTO_CONTACTO, &b), c.tocan ? 1 : 0);
        EXPECT_EQ(b.Cuenta(EVENTO_CONTACTO, &a), c.tocan ? 1 : 0);
        EXPECT_EQ(Registra(a.GetMotor()->GetContactosActivos(), &b), c.tocan);
        EXPECT_EQ(Registra(b.GetMotor()->GetContactosActivos(), &a), c.tocan);
        EXPECT_EQ(e.cambiosAplicados, 1);
    }
}

TEST(ControlAtropello, EachTouchingPairOfWalkersMeetsOnceEvenWhenAHandlerTakesTheVisitStamp)
{
    // Three walkers in a row 10 apart: every pair touches. Each one, told of a contact, counts its
    // companions as a soldier does: a new visit stamp put on every bicho around it.
    Escena e;
    BichoContacto& a = e.Anade(COLISION_PEATON, 100, 100);
    BichoContacto& b = e.Anade(COLISION_PEATON, 110, 100);
    BichoContacto& c = e.Anade(COLISION_PEATON, 120, 100);
    std::vector<std::pair<Bicho*, Bicho*>> orden;
    for (auto& p : e.bichos) {
        BichoContacto* yo = p.get();
        yo->alContacto = [&e, &orden, yo] {
            orden.emplace_back(yo, static_cast<Bicho*>(yo->eventos.back().second));
            const uint32_t marca = e.AvanzaMarcaVisita();
            for (auto& otro : e.bichos) otro->SetMarcaVisita(marca);
        };
    }
    e.Pasa();
    const std::pair<const char*, BichoContacto*> todos[] = {{"a", &a}, {"b", &b}, {"c", &c}};
    for (const auto& [nx, x] : todos)
        for (const auto& [ny, y] : todos) {
            SCOPED_TRACE(std::string(nx) + " told of " + ny);
            EXPECT_EQ(x->Cuenta(EVENTO_CONTACTO, y), x == y ? 0 : 1);
        }
    EXPECT_EQ(a.GetMotor()->GetContactosActivos().GetCuenta(), 2);
    EXPECT_EQ(b.GetMotor()->GetContactosActivos().GetCuenta(), 2);
    EXPECT_EQ(c.GetMotor()->GetContactosActivos().GetCuenta(), 2);
    // The pairs are told in the order the walks found them, each pair's walker first; a cell lists
    // the walker entered last first.
    const std::vector<std::pair<Bicho*, Bicho*>> esperado = {{&a, &c}, {&c, &a}, {&a, &b},
                                                             {&b, &a}, {&b, &c}, {&c, &b}};
    EXPECT_EQ(orden, esperado);
}

TEST(ControlAtropello, AVehicleWarnsTheWalkersInTheZoneOnTheSideItMovesTowards)
{
    // The vehicle stands at (200, 200) heading along +x: the front zone covers x 200..240, the rear
    // one x 170..200, y 190..210 both.
    enum Zona { DELANTE, DETRAS };
    const struct {
        const char* caso;
        float velocidad;
        int32_t compor;
        Zona zona;
        float z;  // of the walker, the vehicle standing at 0
        bool avisado;
    } kCasos[] = {
        {"moving ahead, walker in front", 2.0f, 0, DELANTE, 0.0f, true},
        {"moving ahead, walker behind", 2.0f, 0, DETRAS, 0.0f, false},
        {"moving ahead, walker 25 above the floor", 2.0f, 0, DELANTE, 25.0f, true},
        {"moving ahead, walker 26 above the floor", 2.0f, 0, DELANTE, 26.0f, false},
        {"moving ahead, walker a height and 25 below", 2.0f, 0, DELANTE, -kAlto - 25.0f, true},
        {"moving ahead, walker a height and 26 below", 2.0f, 0, DELANTE, -kAlto - 26.0f, false},
        {"reversing, walker in front", -2.0f, 0, DELANTE, 0.0f, false},
        {"reversing, walker behind", -2.0f, 0, DETRAS, 0.0f, true},
        {"standing, walker in front", 0.0f, 0, DELANTE, 0.0f, false},
        {"standing, walker behind", 0.0f, 0, DETRAS, 0.0f, false},
        {"standing kind 114, walker in front", 0.0f, COMPOR_AVISA_PARADO, DELANTE, 0.0f, true},
        {"standing kind 114, walker behind", 0.0f, COMPOR_AVISA_PARADO, DETRAS, 0.0f, true},
        {"standing kind 114, in front 75 above", 0.0f, COMPOR_AVISA_PARADO, DELANTE, 75.0f, true},
        {"standing kind 114, in front 76 above", 0.0f, COMPOR_AVISA_PARADO, DELANTE, 76.0f, false},
        {"standing kind 114, behind 125 above", 0.0f, COMPOR_AVISA_PARADO, DETRAS, 125.0f, true},
        {"standing kind 114, behind 126 above", 0.0f, COMPOR_AVISA_PARADO, DETRAS, 126.0f, false},
        {"standing kind 114, behind a height and 125 below", 0.0f, COMPOR_AVISA_PARADO, DETRAS, -kAlto - 125.0f, true},
        {"standing kind 114, behind a height and 126 below", 0.0f, COMPOR_AVISA_PARADO, DETRAS, -kAlto - 126.0f, false},
        {"moving kind 114, walker behind", 2.0f, COMPOR_AVISA_PARADO, DETRAS, 0.0f, false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        BichoContacto& v = e.Anade(COLISION_VEHICULO, 200, 200, 0, true);
        v.PonTipoCompor(c.compor);
        e.MotorDe(v).velocidad = c.velocidad;
        e.Mueve(v);
        const float x = c.zona == DELANTE ? 225.0f : 185.0f;
        BichoContacto& p = e.Anade(COLISION_PEATON, x, 203, c.z);
        e.Pasa();
        EXPECT_EQ(p.Cuenta(EVENTO_HUYE_A), c.avisado ? 1 : 0);
        EXPECT_EQ(v.Cuenta(EVENTO_HUYE_A), 0);
        if (!c.avisado) continue;
        // Sent straight across to the nearer escape edge (y = 210 rather than 190).
        EXPECT_FLOAT_EQ(p.huida.x, x);
        EXPECT_FLOAT_EQ(p.huida.y, 210.0f);
        EXPECT_EQ(p.huida.poligono, e.geometria->GetPoligonoEnPunto(x, 210));
        EXPECT_EQ(e.control.GetPosAviso(), p.huida);
    }
}

TEST(ControlAtropello, AWalkerInsideADangerZoneIsSentJustOutsideItsRadius)
{
    const ZonaPeligro zona{0, {300, 300, 0}, nullptr, 50.0f, 100.0f};
    const struct {
        const char* caso;
        Vector3D posicion;
        bool avisado;
    } kCasos[] = {
        {"49 from the centre", {349, 300, 0}, true},
        {"exactly the radius from the centre", {350, 300, 0}, false},
        {"inside, at the zone's top", {300, 340, 100}, true},
        {"inside, above the zone", {300, 340, 101}, false},
        // No direction to flee along: left alone, not sent to a point made of a division by zero.
        {"at the very centre", {300, 300, 0}, false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        e.control.AnadeZonaPeligro(&zona);
        BichoContacto& p = e.Anade(COLISION_PEATON, c.posicion.x, c.posicion.y, c.posicion.z);
        e.Pasa();
        EXPECT_EQ(p.Cuenta(EVENTO_HUYE_A), c.avisado ? 1 : 0);
        if (!c.avisado) continue;
        const float dx = p.huida.x - 300.0f, dy = p.huida.y - 300.0f;
        EXPECT_TRUE(std::isfinite(dx) && std::isfinite(dy));
        // Away from the centre along the line from it; on the floor, just past the radius.
        EXPECT_GT(dx * (c.posicion.x - 300.0f) + dy * (c.posicion.y - 300.0f), 0.0f);
        if (c.posicion.z == 0.0f) {
            EXPECT_NEAR(std::hypot(dx, dy), 51.0f, 0.01f);
        }
        EXPECT_NE(p.huida.poligono, nullptr);
    }
}

TEST(ControlAtropello, AContactIsRecordedOnlyByTheMotorOfTheLessSolidBody)
{
    const struct {
        const char* caso;
        int32_t claseVehiculo;
        bool registraPeaton;
        bool registraVehiculo;
    } kCasos[] = {
        {"walker and heavy vehicle", COLISION_VEHICULO_PESADO, true, false},
        {"walker and vehicle", COLISION_VEHICULO, true, false},
        // A body of an unnamed class is less solid than a walker.
        {"walker and a body of another class", COLISION_OTRO, false, true},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        Escena e;
        BichoContacto& v = e.Anade(c.claseVehiculo, 100, 100);
        e.Mueve(v);
        BichoContacto& p = e.Anade(COLISION_PEATON, 108, 100);
        e.Pasa();
        EXPECT_EQ(v.Cuenta(EVENTO_CONTACTO, &p), 1);
        EXPECT_EQ(p.Cuenta(EVENTO_CONTACTO, &v), 1);
        EXPECT_EQ(Registra(p.GetMotor()->GetContactosPasivos(), &v), c.registraPeaton);
        EXPECT_EQ(Registra(v.GetMotor()->GetContactosActivos(), &p), c.registraVehiculo);
        // The moved flag is spent: the next pass sees a still body.
        EXPECT_FALSE(v.GetEstado(PALABRA_ENTIDAD) & ENTIDAD_COLOCADO);
    }
}

TEST(ControlAtropello, BodiesAreSortedByClassMotorAndMovedFlag)
{
    Escena e;
    BichoContacto& peaton = e.Anade(COLISION_PEATON, 100, 100);
    BichoContacto& peatonSinMotor = e.Anade(COLISION_PEATON, 200, 100);
    peatonSinMotor.SetMotor(nullptr);
    BichoContacto& movido = e.Anade(COLISION_VEHICULO, 300, 100);
    e.Mueve(movido);
    BichoContacto& especial = e.Anade(COLISION_OTRO, 400, 100);
    especial.PonTipoCompor(COMPOR_VOLUMEN_ESPECIAL);
    BichoContacto& sinVolumen = e.Anade(COLISION_VEHICULO, 500, 100);
    sinVolumen.SetVolumenColision(nullptr);
    BichoContacto& fuera = e.Anade(COLISION_VEHICULO, 600, 100);
    fuera.SetEscenario(-1);
    e.control.ConstruyeListas(e);
    EXPECT_EQ(e.control.GetPeatones(), std::vector<Bicho*>{&peaton});
    EXPECT_EQ(e.control.GetMovidos(), std::vector<Bicho*>{&movido});
    EXPECT_EQ(e.control.GetEspeciales(), std::vector<Bicho*>{&especial});
    EXPECT_EQ(e.control.GetQuietos(), std::vector<Bicho*>{&peatonSinMotor});
    EXPECT_EQ(e.geometria->rejillaColision->GetNumBichos(), 1);
}

TEST(ControlAtropello, AnOccupancyZoneLearnsWhichWalkersTouchIt)
{
    Escena e;
    ZonaOcupacion zona;
    zona.valida = 1;
    zona.escenario = 0;
    zona.posicion[0] = 300, zona.posicion[1] = 300;
    zona.volumen.SetCilindro(100, 20);
    e.zonas.push_back(&zona);
    BichoContacto& dentro = e.Anade(COLISION_PEATON, 320, 300);
    BichoContacto& fuera = e.Anade(COLISION_PEATON, 300, 340);
    BichoContacto objeto;
    // Working on an object with value 3 widens the zone to 60 for the test.
    fuera.SetObjetoManipulado(&objeto, VALOR_MANIPULADO_AMPLIA);
    BichoContacto& lejos = e.Anade(COLISION_PEATON, 400, 400);
    lejos.SetObjetoManipulado(&objeto, VALOR_MANIPULADO_AMPLIA);
    e.Pasa();
    EXPECT_TRUE(zona.IsOcupante(&dentro));
    EXPECT_TRUE(zona.IsOcupante(&fuera));
    EXPECT_FALSE(zona.IsOcupante(&lejos));
    EXPECT_FLOAT_EQ(zona.volumen.radio, 20.0f);
}

TEST(ControlAtropello, TheBlockSavesLoadsAndRefusesAShortOrDamagedOne)
{
    ControlAtropello vacio;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return vacio.GrabaCarga(d, f); }),
              std::vector<uint8_t>{0});

    ControlAtropello control;
    ASSERT_EQ(control.Inicializa(), 0);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return control.GrabaCarga(d, f); });
    ASSERT_GT(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 1);
    int32_t valor = 0;
    std::memcpy(&valor, &bytes[1], 4);
    EXPECT_EQ(valor, VALOR_INICIAL_CONTROL);

    auto carga = [](const std::vector<uint8_t>& b, ControlAtropello& c) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); }, b);
    };
    ControlAtropello cargado;
    ASSERT_EQ(carga(bytes, cargado), 0);
    EXPECT_TRUE(cargado.IsConfigurado());
    EXPECT_EQ(cargado.GetValorGuardado(), VALOR_INICIAL_CONTROL);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.GrabaCarga(d, f); }), bytes);

    for (size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        ControlAtropello corto;
        EXPECT_EQ(carga(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(n)), corto), 1);
        EXPECT_FALSE(corto.IsConfigurado());
    }
    std::vector<uint8_t> flag = bytes;
    flag[0] = 2;
    ControlAtropello conFlag;
    EXPECT_EQ(carga(flag, conFlag), 1);
    std::vector<uint8_t> nan = bytes;
    const float noNumero = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&nan[5], &noNumero, 4);
    ControlAtropello conNan;
    EXPECT_EQ(carga(nan, conNan), 1);
    EXPECT_FALSE(conNan.IsConfigurado());
}

}  // namespace
