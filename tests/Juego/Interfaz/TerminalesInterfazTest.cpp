// The control terminals while the mission runs: terminal switches, descriptors, key commands,
// element groups and the one pop-up per terminal.
#include "Juego/Interfaz/FicheroInterfaz.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LayoutPrueba.h"

namespace {

using prueba::Boton;
using prueba::Fichero;

class TerminalesInterfazTest : public prueba::LayoutPrueba {
protected:
    // Creates the owner's elements of these names in the terminal.
    void Crea(int32_t terminal, int32_t duenoDef, std::initializer_list<const char*> nombres)
    {
        for (const char* n : nombres)
            ASSERT_EQ(layout->CreaElementoPorId(terminal, duenoDef, GetIndiceElementoInterfaz(n)), 0);
    }
    static DescriptorElemento Disponible(const char* nombre, bool apagado = false)
    {
        DescriptorElemento d;
        d.id = GetIndiceElementoInterfaz(nombre);
        d.disponible = 1;
        d.boton.estado = -1;
        d.boton.apagado = apagado ? 1 : 0;
        return d;
    }
    static EventoInput Tecla(int32_t comando)
    {
        EventoInput e;
        e.tipo = EVT_COMANDO;
        e.param1 = comando;
        return e;
    }
};

TEST_F(TerminalesInterfazTest, UnTerminalInactivoTomaLosDatosPeroSoloMuestraAlActivarse)
{
    ASSERT_EQ(Carga(Fichero({"", Boton("PISTOLA") + Boton("CUCHILLO")})), 0);
    Crea(1, 1, {"PISTOLA", "CUCHILLO"});
    ControlTerminal* pistola = Elemento(1, "PISTOLA");
    ControlTerminal* cuchillo = Elemento(1, "CUCHILLO");
    const DescriptorElemento lote[] = {Disponible("PISTOLA")};
    layout->EnviaDescriptores(1, lote, 1);
    EXPECT_TRUE(pistola->IsDisponible());
    EXPECT_FALSE(IsMostrado(pistola));
    layout->SetTerminalActivo(1, true);
    EXPECT_TRUE(IsMostrado(pistola));
    EXPECT_FALSE(IsMostrado(cuchillo));  // no descriptor made it available
    layout->SetTerminalActivo(1, false);
    EXPECT_FALSE(IsMostrado(pistola));
}

// Each element takes the descriptors of its id in the batch's order (the last one stands),
// whatever else the batch holds and however it changes from tick to tick, bigger or smaller; an
// element created between two passes takes its own from the next one. The passes run in order on
// one layout; an element's state is "D" when available, "A" when switched off ("-" otherwise),
// ".." while it does not exist.
TEST_F(TerminalesInterfazTest, CadaElementoTomaLosDescriptoresDeSuIdEnElOrdenDelLote)
{
    ASSERT_EQ(
        Carga(Fichero({"", Boton("PISTOLA") + Boton("CUCHILLO") + Boton("ESCALA_DE_SABANAS") + Boton("BOTIQUIN")})), 0);
    Crea(1, 1, {"PISTOLA", "CUCHILLO", "ESCALA_DE_SABANAS"});  // the first and the last id
    const int32_t p = GetIndiceElementoInterfaz("PISTOLA"), c = GetIndiceElementoInterfaz("CUCHILLO"),
                  e = GetIndiceElementoInterfaz("ESCALA_DE_SABANAS"), b = GetIndiceElementoInterfaz("BOTIQUIN");
    ASSERT_EQ(p, 1);
    ASSERT_EQ(e, NUM_IDS_ELEMENTO_INTERFAZ - 1);
    struct Dato {
        int32_t id;
        const char* estado;
    };
    struct Paso {
        const char* nombre;
        bool creaBotiquin;
        bool sinLote;  // the batch is null, its count 3
        std::vector<Dato> lote;
        const char* esperado;  // PISTOLA, CUCHILLO, ESCALA_DE_SABANAS, BOTIQUIN
    };
    const std::vector<Paso> pasos = {
        {"two of one id, ids of no element",
         false,
         false,
         {{p, "D-"}, {c, "DA"}, {-1, "D-"}, {p, "--"}, {NUM_IDS_ELEMENTO_INTERFAZ, "D-"}, {0, "D-"}, {e, "D-"}},
         "-- DA D- .."},
        {"a smaller batch leaves the others", false, false, {{c, "--"}}, "-- -- D- .."},
        {"an element created between two passes",
         true,
         false,
         {{b, "DA"}, {p, "D-"}, {b, "D-"}, {e, "--"}},
         "D- -- -- D-"},
        {"an empty batch", false, false, {}, "D- -- -- D-"},
        {"no batch", false, true, {}, "D- -- -- D-"},
        {"a bigger batch, every id twice",
         false,
         false,
         {{e, "DA"}, {b, "--"}, {c, "D-"}, {p, "DA"}, {e, "D-"}, {b, "DA"}, {c, "--"}, {p, "-A"}},
         "-A -- D- DA"},
    };
    for (const Paso& paso : pasos) {
        SCOPED_TRACE(paso.nombre);
        if (paso.creaBotiquin) Crea(1, 1, {"BOTIQUIN"});
        std::vector<DescriptorElemento> lote;
        for (const Dato& dato : paso.lote) {
            DescriptorElemento d;
            d.id = dato.id;
            d.disponible = dato.estado[0] == 'D' ? 1 : 0;
            d.boton.estado = d.boton.numero = -1;
            d.boton.apagado = dato.estado[1] == 'A' ? 1 : 0;
            lote.push_back(d);
        }
        if (paso.sinLote)
            layout->EnviaDescriptores(1, nullptr, 3);
        else
            layout->EnviaDescriptores(1, lote.data(), static_cast<int32_t>(lote.size()));
        std::string estados;
        for (int32_t id : {p, c, e, b}) {
            const ControlTerminal* elemento = layout->BuscaElemento(1, id);
            if (!estados.empty()) estados += ' ';
            estados += elemento == nullptr
                           ? ".."
                           : std::string{elemento->IsDisponible() ? 'D' : '-', elemento->IsApagado() ? 'A' : '-'};
        }
        EXPECT_EQ(estados, paso.esperado);
    }
}

TEST_F(TerminalesInterfazTest, LosGruposLleganATodosLosTerminalesActivosONo)
{
    ASSERT_EQ(Carga(Fichero({"", Boton("PISTOLA", ".GRUPO GRUPO_MOCHILA .EMPIEZADISPONIBLE 1") +
                                     Boton("BOTIQUIN", ".GRUPO GRUPO_GLOBAL .EMPIEZADISPONIBLE 1")})),
              0);
    Crea(1, 1, {"PISTOLA", "BOTIQUIN"});
    Crea(2, 1, {"PISTOLA"});
    layout->SetTerminalActivo(1, true);
    layout->SetGrupoVisible(GetIndiceGrupoInterfaz("GRUPO_MOCHILA"), false);
    EXPECT_FALSE(Elemento(1, "PISTOLA")->IsVisibleGrupo());
    EXPECT_FALSE(Elemento(2, "PISTOLA")->IsVisibleGrupo());
    EXPECT_TRUE(Elemento(1, "BOTIQUIN")->IsVisibleGrupo());
    EXPECT_FALSE(IsMostrado(Elemento(1, "PISTOLA")));
    EXPECT_TRUE(IsMostrado(Elemento(1, "BOTIQUIN")));
    layout->SetGrupoVisible(GetIndiceGrupoInterfaz("GRUPO_MOCHILA"), true);
    EXPECT_TRUE(IsMostrado(Elemento(1, "PISTOLA")));
    EXPECT_FALSE(IsMostrado(Elemento(2, "PISTOLA")));  // its terminal is off
}

// Key commands: which elements of which terminals fire, in order.
struct CasoTecla {
    const char* nombre;
    std::vector<int32_t> activos;  // terminals switched on besides 0
    std::vector<const char*> apagados;  // buttons greyed out by their descriptor in terminal 1
    int32_t comando;
    std::vector<std::pair<int32_t, const char*>> pulsados;
};

class TeclaTest : public TerminalesInterfazTest, public ::testing::WithParamInterface<CasoTecla> {};

TEST_P(TeclaTest, DisparaCadaElementoDeLaTecla)
{
    const CasoTecla& caso = GetParam();
    // Terminal 0: OJO (C7) and a key-only trigger (C9). Terminals 1 and 2 from owner 1: PISTOLA
    // (C7), CUCHILLO (C7, not available until a descriptor says so) and BOTIQUIN (C9).
    ASSERT_EQ(Carga(Fichero({Boton("OJO", ".JVKEY C7 .EMPIEZADISPONIBLE 1") +
                                 "( TECLA [ .ELEM STOPBATCHGLOBAL .JVKEY C9 .EMPIEZADISPONIBLE 1 ] )",
                             Boton("PISTOLA", ".JVKEY C7 .EMPIEZADISPONIBLE 1") + Boton("CUCHILLO", ".JVKEY C7") +
                                 Boton("BOTIQUIN", ".JVKEY C9 .EMPIEZADISPONIBLE 1")})),
              0);
    layout->CreaElementoPorId(0, 0, GetIndiceElementoInterfaz("STOPBATCHGLOBAL"));
    for (int32_t t : {1, 2}) Crea(t, 1, {"PISTOLA", "CUCHILLO", "BOTIQUIN"});
    for (int32_t t : caso.activos) layout->SetTerminalActivo(t, true);
    std::vector<DescriptorElemento> lote;
    for (const char* n : caso.apagados) lote.push_back(Disponible(n, true));
    layout->EnviaDescriptores(1, lote.data(), static_cast<int32_t>(lote.size()));
    layout->ProcesaTecla(Tecla(caso.comando));
    std::vector<std::pair<int32_t, int32_t>> esperados;
    for (const auto& [t, n] : caso.pulsados) esperados.emplace_back(t, GetIndiceElementoInterfaz(n));
    EXPECT_EQ(dueno.pulsados, esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TeclaTest,
    ::testing::Values(CasoTecla{"SoloElTerminalPrincipal", {}, {}, 7, {{0, "OJO"}}},
                      CasoTecla{
                          "DosElementosEnOrdenDeTerminal", {2, 1}, {}, 7, {{0, "OJO"}, {1, "PISTOLA"}, {2, "PISTOLA"}}},
                      CasoTecla{"UnBotonApagadoNoHaceNada", {1}, {"PISTOLA"}, 7, {{0, "OJO"}}},
                      CasoTecla{"UnElementoNoDisponibleNoDispara", {1}, {}, 7, {{0, "OJO"}, {1, "PISTOLA"}}},
                      CasoTecla{"UnElementoSoloDeTecla", {1}, {}, 9, {{0, "STOPBATCHGLOBAL"}, {1, "BOTIQUIN"}}},
                      CasoTecla{"UnComandoSinElementos", {1, 2}, {}, 8, {}}),
    [](const ::testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nombre); });

TEST_F(TerminalesInterfazTest, LaTeclaDeUnMiembroLoHaceLaEleccionDeSuGrupo)
{
    ASSERT_EQ(Carga(Fichero({"", "( MULTI [ .ELEM ARMAS .COORDS ( 0 0 ) ] ) " +
                                     Boton("PISTOLA", ".CONTENIDOEN ARMAS .JVKEY C3 .EMPIEZADISPONIBLE 1") +
                                     Boton("CUCHILLO", ".CONTENIDOEN ARMAS .JVKEY C4 .EMPIEZADISPONIBLE 1")})),
              0);
    Crea(1, 1, {"PISTOLA", "CUCHILLO"});
    layout->SetTerminalActivo(1, true);
    layout->ProcesaTecla(Tecla(4));
    const int32_t armas = GetIndiceElementoInterfaz("ARMAS");
    EXPECT_EQ(static_cast<ControlMulti*>(Elemento(1, "ARMAS"))->GetEleccion(), GetIndiceElementoInterfaz("CUCHILLO"));
    EXPECT_EQ(layout->GetEleccionRecordada(1, armas), GetIndiceElementoInterfaz("CUCHILLO"));
    EXPECT_EQ(dueno.pulsados, (std::vector<std::pair<int32_t, int32_t>>{{1, GetIndiceElementoInterfaz("CUCHILLO")}}));
}

TEST_F(TerminalesInterfazTest, UnSegundoPopupNoSeAbreHastaQueSeCierraElPrimero)
{
    ASSERT_EQ(
        Carga(Fichero({"", "( MULTI [ .ELEM ARMAS .COORDS ( 0 0 ) ] ) ( MULTI [ .ELEM ACCION .COORDS ( 0 40 ) ] ) " +
                               Boton("PISTOLA", ".CONTENIDOEN ARMAS") + Boton("SOLTAR", ".CONTENIDOEN ACCION")})),
        0);
    for (int32_t t : {1, 2}) Crea(t, 1, {"PISTOLA", "SOLTAR"});
    auto* armas = static_cast<ControlMulti*>(Elemento(1, "ARMAS"));
    auto* accion = static_cast<ControlMulti*>(Elemento(1, "ACCION"));
    EXPECT_TRUE(layout->AbrePopup(*armas));
    EXPECT_FALSE(layout->AbrePopup(*accion));
    EXPECT_FALSE(layout->CierraPopup(*accion));  // not the open one
    EXPECT_EQ(layout->GetPopupAbierto(1), armas->GetId());
    EXPECT_TRUE(layout->AbrePopup(*static_cast<ControlMulti*>(Elemento(2, "ACCION"))));  // another terminal
    EXPECT_TRUE(layout->CierraPopup(*armas));
    EXPECT_TRUE(layout->AbrePopup(*accion));
    layout->CierraPopupTerminal(1);
    EXPECT_EQ(layout->GetPopupAbierto(1), 0);
    EXPECT_EQ(layout->GetPopupAbierto(2), accion->GetId());
}

TEST_F(TerminalesInterfazTest, LosTerminalesFueraDeRangoSeIgnoran)
{
    ASSERT_EQ(Carga(Fichero({Boton("OJO", ".EMPIEZADISPONIBLE 1")})), 0);
    const DescriptorElemento lote[] = {Disponible("OJO")};
    for (int32_t t : {-1, NUM_TERMINALES_INTERFAZ}) {
        layout->SetTerminalActivo(t, true);
        layout->EnviaDescriptores(t, lote, 1);
        layout->NotificaElemento(t, GetIndiceElementoInterfaz("OJO"), 230, nullptr);
        layout->AccionElemento(t, 1);
        layout->CierraPopupTerminal(t);
        EXPECT_FALSE(layout->IsTerminalActivo(t));
        EXPECT_EQ(layout->GetPopupAbierto(t), 0);
        EXPECT_EQ(layout->CreaElementoPorId(t, 0, GetIndiceElementoInterfaz("OJO")), 0);
        EXPECT_EQ(layout->BuscaElemento(t, GetIndiceElementoInterfaz("OJO")), nullptr);
    }
    EXPECT_TRUE(dueno.pulsados.empty());
}

}  // namespace
