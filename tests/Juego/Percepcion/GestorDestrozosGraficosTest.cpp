// The table of graphic destructions: which steps reading keeps, a step switching its blocks once,
// a step applied before the background is loaded, and the save of the steps not yet applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Escenarios/EscenariosPrueba.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Percepcion/GestorDestrozosGraficos.h"
#include "comun/GrabaEnMemoria.h"

namespace {

using namespace prueba_escenarios;

constexpr uint32_t Codigo(const char (&c)[5])
{
    return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
           uint32_t(uint8_t(c[3]));
}

struct DestrozosGraficos : ::testing::Test {
    DestrozosGraficos()
    {
        p.vistas.bloques = {"INTACTO", "RUINA", "TECHO"};
        EXPECT_EQ(p.Carga("[ .ESCENARIOS ( [ .NOMBRE Almacen .TIPO 3D .FICHERO F.3D ] [ .NOMBRE B .TIPO 2D ] ) ]"), 0);
    }
    void Lee(const std::string& pasos)
    {
        datos = std::make_unique<Datos>("[ .DESTROZOS_GRAFICOS ( " + pasos + " ) ]");
        ASSERT_EQ(gestor.Lee(datos->Hijo("DESTROZOS_GRAFICOS"), &p.lista), 0);
    }
    std::vector<uint32_t> Codigos()
    {
        std::vector<uint32_t> v;
        for (NodoAnillo* n = gestor.GetDestrozos().GetPrimero(); n != gestor.GetDestrozos().GetCabeza();
             n = n->siguiente)
            v.push_back(CLista<DestrozoGrafico*>::Valor(n)->fli);
        return v;
    }
    Escenario& Almacen() { return *p.lista.GetEscenario(0); }
    std::vector<uint8_t> Graba()
    {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return gestor.Serializa(d, f); });
    }

    ListaPrueba p;
    std::unique_ptr<Datos> datos;
    GestorDestrozosGraficos gestor;
};

const char* const kRuina = "[ .FLI RUIN .ESCENARIO almacen .LISTA_BLOQUES_ACTIVABLES ( RUINA ) "
                           ".LISTA_BLOQUES_DESACTIVABLES ( INTACTO TECHO ) ]";

TEST_F(DestrozosGraficos, ReadingKeepsStepsWithAFourCharacterCode)
{
    Lee(std::string(kRuina) + " [ .FLI ABC ] [ .ESCENARIO B ] [ .FLI ABCDE .ESCENARIO Nadie ]");
    EXPECT_TRUE(gestor.IsCargado());
    EXPECT_EQ(Codigos(), (std::vector<uint32_t>{Codigo("RUIN"), Codigo("ABCD")}))
        << "three characters or none drop the step, five are cut to four";
    const DestrozoGrafico* cortado = CLista<DestrozoGrafico*>::Valor(gestor.GetDestrozos().GetUltimo());
    EXPECT_EQ(cortado->numEscenario, -1);
    EXPECT_EQ(CLista<DestrozoGrafico*>::Valor(gestor.GetDestrozos().GetPrimero())->numEscenario, 0)
        << "the scenario's name is found whatever its case";
    Lee("");
    EXPECT_TRUE(Codigos().empty()) << "a second reading releases the first";
}

TEST_F(DestrozosGraficos, AStepSwitchesItsBlocksOnceAndLeaves)
{
    Lee(std::string(kRuina) + " [ .FLI OTRO .ESCENARIO Nadie .LISTA_BLOQUES_DESACTIVABLES ( RUINA ) ]");
    gestor.Aplica(Codigo("NADA"), &p.lista);
    EXPECT_EQ(Codigos().size(), 2u) << "an unknown code does nothing";
    gestor.Aplica(Codigo("RUIN"), &p.lista);
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0b101)) << "the ruin on, the intact scenery and its roof off";
    Almacen().ActivaBloque("INTACTO");
    gestor.Aplica(Codigo("RUIN"), &p.lista);
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0b100)) << "applied once: the second time switches nothing";
    gestor.Aplica(Codigo("OTRO"), &p.lista);
    EXPECT_TRUE(Codigos().empty()) << "a step of no scenario only disappears";
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0b100));
}

TEST_F(DestrozosGraficos, AStepAppliedBeforeTheBackgroundLoadsShowsWhenItDoes)
{
    p.vistas.tablaCargada = false;
    Lee(kRuina);
    gestor.Aplica(Codigo("RUIN"), &p.lista);
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0));
    p.vistas.tablaCargada = true;
    ASSERT_EQ(Almacen().CargaVista(), 0);
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0b101));
}

TEST_F(DestrozosGraficos, TheStepsNotYetAppliedTravelInASave)
{
    Lee(std::string(kRuina) + " [ .FLI OTRO .ESCENARIO B .LISTA_BLOQUES_ACTIVABLES ( X Y ) ]");
    const std::vector<uint8_t> antes = Graba();
    gestor.Aplica(Codigo("RUIN"), &p.lista);
    const std::vector<uint8_t> despues = Graba();

    GestorDestrozosGraficos leido;
    auto carga = [&](const std::vector<uint8_t>& b) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, b);
    };
    ASSERT_EQ(carga(antes), 0);
    EXPECT_TRUE(leido.IsCargado());
    ASSERT_EQ(leido.GetDestrozos().GetCuenta(), 2);
    leido.Aplica(Codigo("RUIN"), &p.lista);
    EXPECT_EQ(Almacen().bloquesActivos, ~uint64_t(0b101)) << "saved before the step, it still applies";
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }), despues);
    ASSERT_EQ(carga(despues), 0);
    EXPECT_EQ(leido.GetDestrozos().GetCuenta(), 1) << "saved after it, the step is gone";

    for (size_t n = 0; n < antes.size(); ++n) {
        EXPECT_EQ(carga(std::vector<uint8_t>(antes.begin(), antes.begin() + long(n))), 1) << n;
        EXPECT_FALSE(leido.IsCargado());
        EXPECT_EQ(leido.GetDestrozos().GetCuenta(), 0);
    }
    // A loaded byte other than 0 or 1, a count beyond the bytes, a scenario below -1.
    const struct {
        const char* caso;
        size_t posicion;
        uint8_t valor;
    } casos[] = {{"loaded byte", 0, 2}, {"count", 4, 0x7F}, {"scenario", 12, 0xF0}};
    for (const auto& c : casos) {
        std::vector<uint8_t> malo = antes;
        malo[c.posicion] = c.valor;
        EXPECT_EQ(carga(malo), 1) << c.caso;
        EXPECT_FALSE(leido.IsCargado()) << c.caso;
    }
    GestorDestrozosGraficos sinLeer;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return sinLeer.Serializa(d, f); }),
              std::vector<uint8_t>{0});
}

}  // namespace
