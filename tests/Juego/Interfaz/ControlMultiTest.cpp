#include "Juego/Interfaz/ControlMulti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Juego/Interfaz/EntornoTerminalPrueba.h"

namespace {

using prueba_interfaz::EntornoPrueba;

// A pop-up group with members BOTON_A, BOTON_B, BOTON_C (ids 1, 2, 3) of which the first
// `disponibles` are available.
struct Grupo {
    EntornoPrueba entorno;
    std::unique_ptr<ControlMulti> multi;
    std::vector<std::unique_ptr<ControlBoton>> miembros;

    explicit Grupo(int32_t disponibles)
    {
        multi = entorno.Crea<ControlMulti>("[ .ELEM MULTI_X .LAYOUT PLANTILLA ]");
        const char* nombres[] = {"BOTON_A", "BOTON_B", "BOTON_C"};
        for (int32_t i = 0; i < 3; ++i)
            miembros.push_back(entorno.Crea<ControlBoton>(std::string("[ .ELEM ") + nombres[i] +
                                                              " .AREARECTANGULAR 1 .COORDS ( " +
                                                              std::to_string(40 * i) + " 100 ) .SIZE ( 30 30 ) ]",
                                                          multi.get()));
        for (int32_t i = 0; i < 3; ++i) Disponible(i, i < disponibles);
    }
    void Disponible(int32_t i, bool valor, bool apagado = false)
    {
        DescriptorElemento d;
        d.id = i + 1;
        d.disponible = valor;
        d.boton.apagado = apagado;
        miembros[size_t(i)]->RecibeDescriptor(d);
    }
    // One tick of the terminal: the group's update, then every element's visibility.
    void Tick()
    {
        multi->Actualiza();
        multi->ActualizaVisibilidad();
        for (auto& m : miembros) m->ActualizaVisibilidad();
    }
    bool Mostrado(const ControlTerminal& e) const { return e.GetGrafico()->GetPadre() != nullptr; }
};

TEST(ControlMulti, SegunSusMiembrosDisponibles)
{
    struct Caso {
        int32_t disponibles;
        bool disponible;  // and shown
        int32_t eleccion;
        bool abrePopup;
    } casos[] = {{0, false, 0, false}, {1, true, 1, false}, {2, true, 1, true}, {3, true, 1, true}};
    for (const Caso& caso : casos) {
        Grupo g(caso.disponibles);
        ASSERT_TRUE(g.multi);
        EXPECT_EQ(g.entorno.multis, std::vector<ControlMulti*>{g.multi.get()}) << "in the terminal's pop-up list";
        g.Tick();
        EXPECT_EQ(g.multi->IsDisponible(), caso.disponible) << caso.disponibles;
        EXPECT_EQ(g.Mostrado(*g.multi), caso.disponible) << caso.disponibles;
        EXPECT_EQ(g.multi->GetEleccion(), caso.eleccion) << caso.disponibles;
        for (auto& m : g.miembros) EXPECT_FALSE(g.Mostrado(*m)) << "members hide while the pop-up is closed";

        g.multi->PulsaSecundario();
        EXPECT_EQ(g.multi->IsPopupAbierto(), caso.abrePopup) << caso.disponibles;
        EXPECT_EQ(g.entorno.popups[0], caso.abrePopup ? 10 : 0);
        g.Tick();
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(g.Mostrado(*g.miembros[size_t(i)]), caso.abrePopup && i > 0 && i < caso.disponibles)
                << caso.disponibles << " member " << i << ": the open pop-up shows the others";
        g.multi->PulsaSecundario();
        EXPECT_FALSE(g.multi->IsPopupAbierto()) << "a second right click closes it";
    }
    Grupo g(2);
    g.multi.reset();
    EXPECT_TRUE(g.entorno.multis.empty()) << "a released group leaves the pop-up list";
}

TEST(ControlMulti, EleccionRecordada)
{
    Grupo g(3);
    g.Tick();
    g.miembros[1]->Pulsa();  // a click on B in the pop-up
    EXPECT_EQ(g.entorno.acciones.back(), (std::pair<int32_t, int32_t>{0, 2}));
    EXPECT_EQ(g.multi->GetEleccion(), 2);
    EXPECT_EQ(g.entorno.recordadas[10], 2);
    g.Tick();
    EXPECT_EQ(g.multi->GetEleccion(), 2);

    g.Disponible(1, false);  // B goes: the first available takes its place
    g.Tick();
    EXPECT_EQ(g.multi->GetEleccion(), 1);
    EXPECT_EQ(g.entorno.recordadas[10], 2) << "the remembered choice stays until another click";
    g.multi->Pulsa();
    EXPECT_EQ(g.entorno.acciones.back(), (std::pair<int32_t, int32_t>{0, 1})) << "the group acts as its choice";

    g.multi->MiembroPulsado(g.miembros[2].get());  // C's key
    EXPECT_EQ(g.multi->GetEleccion(), 3);
    EXPECT_EQ(g.entorno.recordadas[10], 3);

    // Remembered choices put back after loading.
    g.multi->SetEleccion(g.miembros[0].get());
    g.Tick();
    EXPECT_EQ(g.multi->GetEleccion(), 1);
}

TEST(ControlMulti, EleccionApagadaNoActua)
{
    Grupo g(2);
    g.Disponible(0, true, true);
    g.Tick();
    const size_t antes = g.entorno.acciones.size();
    g.multi->Pulsa();
    EXPECT_EQ(g.entorno.acciones.size(), antes);
}

TEST(ControlMulti, ElPopupSeCierraOchoTicksSinRaton)
{
    Grupo g(2);
    g.Tick();
    g.multi->PulsaSecundario();
    ASSERT_EQ(g.entorno.popups[0], 10);
    for (int32_t tick = 1; tick <= ControlMulti::TICKS_POPUP; ++tick) {
        g.Tick();
        EXPECT_EQ(g.entorno.popups[0], 10) << tick;
    }
    EXPECT_FALSE(g.multi->IsPopupAbierto());
    g.Tick();
    EXPECT_EQ(g.entorno.popups[0], 0);

    // The mouse over a member keeps it open.
    g.multi->PulsaSecundario();
    g.miembros[1]->GetGrafico()->SetFlag(V_GraficoControl::RATON_ENCIMA, true);
    for (int32_t tick = 0; tick < 3 * ControlMulti::TICKS_POPUP; ++tick) g.Tick();
    EXPECT_TRUE(g.multi->IsPopupAbierto());
    // Hidden, the group closes its pop-up at once.
    g.multi->Oculta();
    EXPECT_EQ(g.entorno.popups[0], 0);
}

// A row of seven faces 30 pixels wide between scroll buttons 10 pixels wide, from (100, 500).
struct FilaCaras {
    EntornoPrueba entorno;
    std::unique_ptr<ControlGestorCaras> gestor;
    std::unique_ptr<ControlBoton> izquierdo, derecho;
    std::vector<std::unique_ptr<ControlCara>> caras;

    explicit FilaCaras(bool caras3D)
    {
        entorno.caras3D = caras3D;
        gestor = entorno.Crea<ControlGestorCaras>("[ .ELEM GESTOR .COORDS ( 100 500 ) ]");
        izquierdo = entorno.Crea<ControlBoton>(
            "[ .ELEM SCROLLCARASIZDA .EMPIEZADISPONIBLE 1 .COORDS ( 0 0 ) .SIZE ( 10 20 ) ]", gestor.get());
        for (int32_t i = 1; i <= 7; ++i)
            caras.push_back(entorno.Crea<ControlCara>("[ .ELEM CARA" + std::to_string(i) +
                                                          " .EMPIEZADISPONIBLE 1 .COORDS ( 0 0 ) .SIZE ( 30 40 ) ]",
                                                      gestor.get()));
        derecho = entorno.Crea<ControlBoton>(
            "[ .ELEM SCROLLCARASDCHA .EMPIEZADISPONIBLE 1 .COORDS ( 0 0 ) .SIZE ( 10 20 ) ]", gestor.get());
    }
    // The faces shown (1 to 7) and whether each scroll button shows.
    std::string Visibles() const
    {
        std::string s = gestor->IsMiembroVisible(izquierdo.get()) ? "<" : "";
        for (size_t i = 0; i < caras.size(); ++i)
            if (gestor->IsMiembroVisible(caras[i].get())) s += std::to_string(i + 1);
        return s + (gestor->IsMiembroVisible(derecho.get()) ? ">" : "");
    }
};

TEST(ControlGestorCaras, SieteCaras)
{
    FilaCaras f(false);
    ASSERT_TRUE(f.gestor);
    EXPECT_EQ(f.gestor->GetMiembros().size(), 7u) << "each face listed once";
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "123456>");
    EXPECT_EQ(f.izquierdo->GetRect().x, 100);
    EXPECT_EQ(f.izquierdo->GetRect().y, 490);
    EXPECT_EQ(f.caras[0]->GetRect().x, 110);
    EXPECT_EQ(f.caras[5]->GetRect().x, 260);
    EXPECT_EQ(f.derecho->GetRect().x, 290);
    EXPECT_EQ(f.derecho->GetRect().y, 490);

    f.derecho->Pulsa();
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "<234567");
    EXPECT_EQ(f.caras[1]->GetRect().x, 110);
    f.derecho->Pulsa();  // nothing further to the right
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "<234567");

    f.izquierdo->Pulsa();
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "123456>");
    f.izquierdo->Pulsa();
    f.gestor->Actualiza();
    EXPECT_EQ(f.gestor->GetDesplazamiento(), 0);

    f.derecho->Pulsa();
    f.gestor->Actualiza();
    DescriptorElemento d;
    d.id = 24;  // face 4 goes: back to the first face
    f.caras[3]->RecibeDescriptor(d);
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "123567");
    d.disponible = 1;  // and comes back at the end of the row
    f.caras[3]->RecibeDescriptor(d);
    f.gestor->Actualiza();
    EXPECT_EQ(f.Visibles(), "123567>");

    // Shown through the element visibility: only what the row lets through.
    for (auto& c : f.caras) c->ActualizaVisibilidad();
    f.izquierdo->ActualizaVisibilidad();
    EXPECT_EQ(f.caras[3]->GetGrafico()->GetPadre(), nullptr);
    EXPECT_EQ(f.izquierdo->GetGrafico()->GetPadre(), nullptr);
    EXPECT_EQ(f.caras[0]->GetGrafico()->GetPadre(), f.entorno.raiz);
}

TEST(ControlGestorCaras, BotonesConCaras3D)
{
    FilaCaras f(true);
    f.gestor->Actualiza();
    EXPECT_EQ(f.izquierdo->GetRect().x, 112);
    EXPECT_EQ(f.izquierdo->GetRect().y, 500);
    EXPECT_EQ(f.caras[0]->GetRect().x, 110);
    EXPECT_EQ(f.derecho->GetRect().y, 500);
}

}  // namespace
