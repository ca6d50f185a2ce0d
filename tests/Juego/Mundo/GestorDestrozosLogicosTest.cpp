// The table of logical destructions: which steps reading keeps, what a step does to the map, to
// its doors, windows, ladders and hooks and to whoever stands in its scenarios, on its floors or
// facades, uses its windows or climbs its ladders, that it acts once, and the save of the steps
// not yet applied.
#include "Juego/Mundo/GestorDestrozosLogicos.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../Armas/MundoExplosionesPrueba.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Intendencia/CambiosSectores.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

constexpr uint32_t Codigo(const char (&c)[5])
{
    return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
           uint32_t(uint8_t(c[3]));
}

class DestrozosLogicos : public PruebaExplosiones {
protected:
    void SetUp() override
    {
        // Three floors side by side; the first and an upper floor over the third are in zone
        // "RUINA".
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0).zonas[0] = 1;
        prueba::Caja(malla, 100, 0, 110, 100, 0);
        prueba::Caja(malla, 110, 0, 300, 100, 0);
        prueba::Caja(malla, 200, 0, 300, 100, 40, POLIGONO_TRANSITABLE, true).zonas[0] = 1;
        auto lista = prueba::CargaEscena(malla.Termina("EXPLOSIONES", {"RUINA"}));
        ASSERT_TRUE(lista);
        PonPropio(mundo->Gestores().GetGeometrias(), lista.release());
        NombraEscena("ALMACEN");
        auto* cambios = new CambiosSectores;
        cambios->Inicializa();
        PonPropio(mundo->Gestores().GetCambiosSectores(), cambios);
    }
    void TearDown() override
    {
        mundo->Listas().GetBichos().GetElementos().Vacia();
        mundo->Listas().GetBichosBorrados().Vacia();
        SetServiciosFachada(nullptr);
    }
    // A bicho of the world's master set at (x, 50), without a motor.
    Bicho* EnMundo(float x)
    {
        Bicho* b = NuevoBicho(x, 50, 10, false);
        b->SetMotor(nullptr);
        mundo->Listas().GetBichos().GetElementos().Anade(b);
        EntidadesMundo::Instancia().SetMarcasMundo(b, MARCA_EN_MUNDO);
        return b;
    }
    // One of another scenario, standing on no floor of this one.
    Bicho* Fuera()
    {
        Bicho* b = EnMundo(50);
        b->SetEscenario(1);
        b->SetPoligono(nullptr);
        return b;
    }
    bool Borrado(Bicho* b) { return mundo->Listas().GetBichosBorrados().Contiene(b); }
    DestrozoLogico& Paso(int32_t i)
    {
        NodoAnillo* n = gestor.GetDestrozos().GetPrimero();
        while (i-- > 0) n = n->siguiente;
        return *CLista<DestrozoLogico*>::Valor(n);
    }
    void Lee(const std::string& pasos)
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        ASSERT_EQ(fichero->LeeTexto(("[ .DESTROZOS_LOGICOS ( " + pasos + " ) ]").c_str(), nullptr), 0);
        ASSERT_EQ(gestor.Lee(fichero->GetRaiz()->GetHijo("DESTROZOS_LOGICOS"), *mundo), 0);
    }
    std::vector<uint32_t> Codigos()
    {
        std::vector<uint32_t> v;
        for (NodoAnillo* n = gestor.GetDestrozos().GetPrimero(); n != gestor.GetDestrozos().GetCabeza();
             n = n->siguiente)
            v.push_back(CLista<DestrozoLogico*>::Valor(n)->codigo);
        return v;
    }
    std::vector<uint8_t> Graba(GestorDestrozosLogicos& g)
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return g.Serializa(d, f); });
    }

    std::unique_ptr<FicheroDatosTexto> fichero;
    GestorDestrozosLogicos gestor;
};

// A motor climbing a ladder (or a rope).
class MotorEnEscala : public Motor {
public:
    Bicho* GetEscalaActual() override { return escala; }
    Bicho* GetCuerdaActual() override { return cuerda; }
    Bicho* escala = nullptr;
    Bicho* cuerda = nullptr;
};

// The facade a climber is on.
class FachadasEspia : public ServiciosFachada {
public:
    DescripcionFachada* GetFachadaBicho(const Bicho* b) override { return b == escalador ? fachada : nullptr; }
    const Bicho* escalador = nullptr;
    DescripcionFachada* fachada = nullptr;
};

const char* const kSuelo = "[ .FLI SUEL .LISTA_SECTORES ( [ .XYZ ( 50 50 0 ) .ESC almacen ] "
                           "[ .XYZ ( 50 50 0 ) .ESC OTRO ] [ .XYZ ( 900 50 0 ) .ESC ALMACEN ] ) ]";

TEST_F(DestrozosLogicos, ReadingKeepsStepsWithAFourCharacterCodeAndWhatItFinds)
{
    Lee(std::string(kSuelo) + " [ .FLI ABC ] [ .FLI TODOS .LISTA_ESCENARIOS ( ALMACEN NADIE ) ]");
    EXPECT_TRUE(gestor.IsCargado());
    EXPECT_EQ(Codigos(), (std::vector<uint32_t>{Codigo("SUEL"), Codigo("TODO")}));
    const DestrozoLogico* suelo = CLista<DestrozoLogico*>::Valor(gestor.GetDestrozos().GetPrimero());
    EXPECT_EQ(suelo->sectores, std::vector<PoligonoMapa*>{Suelo(50, 50)})
        << "an unknown scenario or a point on no floor is skipped";
    EXPECT_FALSE(suelo->conEscenarios);
    const DestrozoLogico* todos = CLista<DestrozoLogico*>::Valor(gestor.GetDestrozos().GetUltimo());
    EXPECT_EQ(todos->escenarios, (std::vector<int32_t>{0, -1}));
}

TEST_F(DestrozosLogicos, AStepStrikesWhoStandsOnItAndMakesItsFloorsUnwalkableOnce)
{
    Bicho* encima = EnMundo(50);
    Bicho* lejos = EnMundo(200);
    Suelo(50, 50)->flags |= POLIGONO_TRANSITABLE;
    Suelo(200, 50)->flags |= POLIGONO_TRANSITABLE;
    Lee(std::string(kSuelo) + " [ .FLI TODO .LISTA_ESCENARIOS ( ALMACEN ) ]");
    gestor.Aplica(Codigo("NADA"), *mundo);
    EXPECT_EQ(Codigos().size(), 2u) << "an unknown code does nothing";
    EXPECT_TRUE(Compor(encima).codigos.empty());

    gestor.Aplica(Codigo("SUEL"), *mundo);
    EXPECT_EQ(Compor(encima).codigos, std::vector<int32_t>{EVENTO_EXPLOSION});
    EXPECT_TRUE(Compor(lejos).codigos.empty()) << "on another floor of no scenario of the step";
    EXPECT_EQ(Suelo(50, 50)->flags & POLIGONO_TRANSITABLE, 0u);
    EXPECT_NE(Suelo(200, 50)->flags & POLIGONO_TRANSITABLE, 0u);
    ASSERT_EQ(mundo->Gestores().GetCambiosSectores()->GetCambios().size(), 1u) << "kept for a saved game";

    gestor.Aplica(Codigo("SUEL"), *mundo);
    EXPECT_EQ(Compor(encima).codigos.size(), 1u) << "a step acts once";
    gestor.Aplica(Codigo("TODO"), *mundo);
    EXPECT_EQ(Compor(encima).codigos.size(), 2u);
    EXPECT_EQ(Compor(lejos).codigos, std::vector<int32_t>{EVENTO_EXPLOSION})
        << "everyone in the step's scenarios is struck";
    EXPECT_TRUE(Codigos().empty());
}

TEST_F(DestrozosLogicos, AZoneOfAScenarioGivesEveryFloorOfItInBothArrays)
{
    Lee("[ .FLI ZONA .ZONA_SECTORES ruina .ESCENARIO_ZONA_SECTORES ALMACEN ] "
        "[ .FLI SINE .ZONA_SECTORES RUINA ] [ .FLI OTRA .ZONA_SECTORES NINGUNA .ESCENARIO_ZONA_SECTORES ALMACEN ] "
        "[ .FLI NADI .ZONA_SECTORES RUINA .ESCENARIO_ZONA_SECTORES NADIE ]");
    const PoligonoMapa* superior = mundo->GetGeometriaEscenario(0)->GetPoligonoSuperior(0);
    ASSERT_TRUE(superior);
    EXPECT_EQ(Paso(0).sectores, (std::vector<PoligonoMapa*>{Suelo(50, 50), const_cast<PoligonoMapa*>(superior)}));
    for (int32_t i = 1; i < 4; ++i)
        EXPECT_TRUE(Paso(i).sectores.empty()) << "no scenario, an unknown zone or scenario: step " << i;
}

// Who a step strikes, by where the bicho is and what it uses.
TEST_F(DestrozosLogicos, AStepStrikesWhoStandsOnItsFacadesUsesItsWindowsOrClimbsItsLadders)
{
    DescripcionFachada fachada, otraFachada;

    // A window of the step's scenario off its floor, whose other side is elsewhere, and a ladder on
    // its floor.
    DatosVentana datosVentana, datosOtroLado;
    Bicho* ventana = EnMundo(200);
    Bicho* otroLado = Fuera();
    datosVentana.dueno = ventana;
    datosVentana.enlazada = otroLado;
    datosOtroLado.dueno = otroLado;
    datosOtroLado.enlazada = ventana;
    ventana->SetTipoCompor(TIPO_COMPOR_VENTANA, &datosVentana);
    otroLado->SetTipoCompor(TIPO_COMPOR_VENTANA, &datosOtroLado);
    DatosTramosAcceso datosEscala;
    datosEscala.tramos[0] = &Suelo(50, 50)->tramos[0];
    Bicho* escala = EnMundo(70);
    escala->SetEscenario(1);
    escala->SetPoligono(nullptr);
    escala->SetTipoCompor(TIPO_ESCALA_FIJA, &datosEscala);

    FachadasEspia fachadas;
    SetServiciosFachada(&fachadas);
    struct Caso {
        const char* quien;
        std::function<void(Bicho*)> prepara;
        bool golpeadoSuelo;  // by the step of the floor and the facade
    };
    std::deque<MotorEnEscala> motores;
    auto fuera = [](Bicho* b) {
        b->SetEscenario(1);
        b->SetPoligono(nullptr);
    };
    auto enFachada = [&](DescripcionFachada* f) {
        return [&, f](Bicho* b) {
            fuera(b);
            fachadas.escalador = b;
            fachadas.fachada = f;
        };
    };
    auto trepando = [&](bool porCuerda) {
        return [&, porCuerda](Bicho* b) {
            fuera(b);
            MotorEnEscala& m = motores.emplace_back();
            (porCuerda ? m.cuerda : m.escala) = escala;
            b->SetMotor(&m);
        };
    };
    const Caso casos[] = {
        {"on the floor", [](Bicho*) {}, true},          {"elsewhere", fuera, false},
        {"on the facade", enFachada(&fachada), true},   {"on another facade", enFachada(&otraFachada), false},
        {"climbing the ladder", trepando(false), true}, {"on its rope", trepando(true), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quien);
        Lee(std::string(kSuelo) + " [ .FLI TODO .LISTA_ESCENARIOS ( ALMACEN ) ]");
        Paso(0).fachadas = {&fachada};
        mundo->Listas().GetBichosBorrados().Vacia();
        fachadas.escalador = nullptr;
        Bicho* b = EnMundo(50);
        c.prepara(b);
        gestor.Aplica(Codigo("SUEL"), *mundo);
        EXPECT_EQ(Compor(b).codigos.size(), c.golpeadoSuelo ? 1u : 0u);
        EXPECT_TRUE(Borrado(escala)) << "a ladder on the step's floor goes";
        EXPECT_FALSE(Borrado(ventana));
    }

    Bicho* asomado = Fuera();
    asomado->SetVentanaEnUso(otroLado, false);
    ASSERT_EQ(asomado->GetVentanaEnUso(), otroLado);
    Bicho* lejano = Fuera();
    gestor.Aplica(Codigo("TODO"), *mundo);
    EXPECT_EQ(Compor(ventana).codigos.size(), 1u) << "it stands in the scenario";
    EXPECT_EQ(Compor(asomado).codigos.size(), 1u) << "at the other side of one of its windows";
    EXPECT_TRUE(Compor(lejano).codigos.empty());
    EXPECT_TRUE(datosVentana.abierta && datosOtroLado.abierta) << "a window of the scenario opens, both sides";
    EXPECT_FALSE(Borrado(ventana));
    ventana->SetTipoCompor(0, nullptr);
    otroLado->SetTipoCompor(0, nullptr);
    escala->SetTipoCompor(0, nullptr);
}

TEST_F(DestrozosLogicos, AStepOpensItsScenariosDoorsAndDeletesItsLaddersAndHooks)
{
    // Each bicho: its kind, where it stands (scenario 0 is the step's), and the step's verdict.
    DatosPuerta puertaDentro, puertaFuera, puertaAbierta;
    puertaDentro.inutilizada = puertaFuera.inutilizada = 0;
    DatosTramosAcceso escalaDentro, escalaFuera, escalaSabana, ganchoDentro, ganchoFuera, portatil;
    escalaDentro.tramos[0] = ganchoDentro.tramos[0] = escalaSabana.tramos[1] = portatil.tramos[0] =
        &Suelo(200, 50)->tramos[0];
    struct Caso {
        const char* que;
        int32_t tipo;
        void* datos;
        int32_t escenario;
        bool borrado;
    };
    const Caso casos[] = {
        {"a door of the scenario", TIPO_COMPOR_PUERTA, &puertaDentro, 0, false},
        {"a door elsewhere", TIPO_COMPOR_PUERTA, &puertaFuera, 1, false},
        {"a door already open", TIPO_COMPOR_PUERTA, &puertaAbierta, 0, false},
        {"a fixed ladder on a floor of the scenario", TIPO_ESCALA_FIJA, &escalaDentro, 1, true},
        {"a ladder on no floor of it", TIPO_ESCALA_FIJA, &escalaFuera, 0, false},
        {"a sheet ladder by its second edge", TIPO_ESCALA_SABANA, &escalaSabana, 1, true},
        {"a portable ladder", TIPO_ESCALA_PORTATIL, &portatil, 1, false},
        {"a hook on a floor of the scenario", TIPO_GANCHO, &ganchoDentro, 1, true},
        {"a hook on no floor", TIPO_GANCHO, &ganchoFuera, 0, false},
    };
    std::vector<Bicho*> bichosCaso;
    for (const Caso& c : casos) {
        Bicho* b = EnMundo(200);
        b->SetEscenario(c.escenario);
        b->SetTipoCompor(c.tipo, c.datos, 8);
        EntidadesMundo::Instancia().SetBitsListas(b, 0);
        bichosCaso.push_back(b);
    }
    // The access points of the deleted fixed ladder and of the one that stays.
    ComporAccesoEscala accesos[2];
    Bicho* bichosAcceso[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
        accesos[i].escala = bichosCaso[i == 0 ? 3 : 4];
        bichosAcceso[i] = EnMundo(200);
        bichosAcceso[i]->SetEscenario(1);
        bichosAcceso[i]->SueltaCompor();
        bichosAcceso[i]->PonCompor(&accesos[i]);
        bichosAcceso[i]->SetTipoCompor(TIPO_COMPOR_ACCESO_ESCALA, &accesos[i].superior);
    }
    Lee("[ .FLI TODO .LISTA_ESCENARIOS ( ALMACEN ) ]");
    gestor.Aplica(Codigo("TODO"), *mundo);
    EXPECT_TRUE(Borrado(bichosAcceso[0])) << "an access point goes with its ladder";
    EXPECT_FALSE(Borrado(bichosAcceso[1]));
    for (Bicho* b : bichosAcceso) {
        b->SueltaCompor();
        b->SetTipoCompor(0, nullptr);
    }
    for (size_t i = 0; i < bichosCaso.size(); ++i) {
        SCOPED_TRACE(casos[i].que);
        EXPECT_EQ(Borrado(bichosCaso[i]), casos[i].borrado);
        bichosCaso[i]->SetTipoCompor(0, nullptr);
    }
    EXPECT_TRUE(puertaDentro.IsAbierta()) << "opened without its checks";
    EXPECT_FALSE(puertaFuera.IsAbierta());
}

TEST_F(DestrozosLogicos, TheStepsNotYetAppliedTravelInASave)
{
    GanchoGrabaMundo gancho(*mundo);
    GanchoGrabaMundo::Instalado puesto(gancho);
    Bicho* puerta = EnMundo(250);
    puerta->SetNombre("Puerta");
    Lee(std::string(kSuelo) +
        " [ .FLI TODO .LISTA_ESCENARIOS ( ALMACEN ) .LISTA_PUERTAS_ACTIVABLES ( Puerta Nadie ) ]");
    ASSERT_EQ(CLista<DestrozoLogico*>::Valor(gestor.GetDestrozos().GetUltimo())->puertas, std::vector<Bicho*>{puerta});
    const std::vector<uint8_t> antes = Graba(gestor);
    gestor.Aplica(Codigo("SUEL"), *mundo);
    const std::vector<uint8_t> despues = Graba(gestor);

    GestorDestrozosLogicos leido;
    auto carga = [&](const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, b);
    };
    ASSERT_EQ(carga(antes), 0);
    ASSERT_EQ(leido.GetDestrozos().GetCuenta(), 2);
    EXPECT_EQ(CLista<DestrozoLogico*>::Valor(leido.GetDestrozos().GetPrimero())->sectores,
              std::vector<PoligonoMapa*>{Suelo(50, 50)});
    EXPECT_EQ(Graba(leido), antes);
    leido.Aplica(Codigo("SUEL"), *mundo);
    EXPECT_EQ(Graba(leido), despues) << "saved before the step, it still applies once loaded";
    ASSERT_EQ(carga(despues), 0);
    EXPECT_EQ(leido.GetDestrozos().GetCuenta(), 1) << "saved after it, the step is gone";

    for (size_t n = 0; n < antes.size(); ++n) {
        EXPECT_EQ(carga(std::vector<uint8_t>(antes.begin(), antes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(leido.IsCargado());
        EXPECT_EQ(leido.GetDestrozos().GetCuenta(), 0);
    }
    puerta->SetNombre("Otra");
    EXPECT_EQ(carga(antes), 1) << "a door that no longer exists";
    std::vector<uint8_t> malo = antes;
    malo[0] = 2;
    EXPECT_EQ(carga(malo), 1) << "a loaded byte other than 0 or 1";
    malo = antes;
    malo[4] = 0x7F;
    EXPECT_EQ(carga(malo), 1) << "a count beyond the bytes";
}

}  // namespace
