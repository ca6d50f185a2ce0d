// The table of logical destructions: which steps reading keeps, what a step does to the map and
// to whoever stands in its scenarios or on its floors, that it acts once, and the save of the steps
// not yet applied.
#include "Juego/Mundo/GestorDestrozosLogicos.h"

#include <string>
#include <vector>

#include "../Armas/MundoExplosionesPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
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
        PonEscena(0);
        NombraEscena("ALMACEN");
        auto* cambios = new CambiosSectores;
        cambios->Inicializa();
        PonPropio(mundo->Gestores().GetCambiosSectores(), cambios);
    }
    void TearDown() override { mundo->Listas().GetBichos().GetElementos().Vacia(); }
    // A bicho of the world's master set at (x, 50).
    Bicho* EnMundo(float x)
    {
        Bicho* b = NuevoBicho(x, 50, 10, false);
        mundo->Listas().GetBichos().GetElementos().Anade(b);
        return b;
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
