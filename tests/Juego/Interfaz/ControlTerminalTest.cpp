#include "Juego/Interfaz/ControlTerminal.h"

#include <gtest/gtest.h>

#include <functional>

#include "Juego/Interfaz/EntornoTerminalPrueba.h"

namespace {

using prueba_interfaz::EntornoPrueba;

TEST(ControlTerminal, ClavesComunes)
{
    struct Caso {
        const char* texto;
        bool valido;
        int32_t id, grupo;
        bool disponible;
        int32_t comando, textoAyuda;
    } casos[] = {
        {"[ .GRUPO GRUPO_MOCHILA ]", false, 0, 0, false, 255, -1},  // no ELEM
        {"[ .ELEM NADA ]", false, 0, 0, false, 255, -1},  // a name that is no element
        {"[ .ELEM BOTON_A ]", true, 1, 0, false, 255, -1},
        {"[ .ELEM BOTON_B .GRUPO grupo_mochila .EMPIEZADISPONIBLE 1 .HTIP HB01 .JVKEY usar ]", true, 2, 3, true, 7,
         0x48423031},
        {"[ .ELEM BOTON_C .GRUPO OTRO .JVKEY NINGUNO .HTIP AB ]", true, 3, 0, false, 255, 0x41420000},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        auto tecla = entorno.Crea<ControlTecla>(caso.texto);
        ASSERT_EQ(tecla != nullptr, caso.valido) << caso.texto;
        if (!tecla) continue;
        EXPECT_EQ(tecla->GetId(), caso.id) << caso.texto;
        EXPECT_EQ(tecla->GetGrupo(), caso.grupo) << caso.texto;
        EXPECT_EQ(tecla->IsDisponible(), caso.disponible) << caso.texto;
        EXPECT_EQ(tecla->GetComando(), caso.comando) << caso.texto;
        EXPECT_EQ(tecla->GetTextoId(), caso.textoAyuda) << caso.texto;
        EXPECT_EQ(tecla->GetGrafico(), nullptr) << "a key trigger has no window";
    }
}

// Each kind fails without what it requires, and then keeps no window; the kinds whose pictures or
// faces are made by parts of the interface that are absent fail through the same path.
TEST(ControlTerminal, CadaClaseFallaSinLoQueExige)
{
    using Fabrica = std::function<bool(EntornoPrueba&, const char*)>;
    auto de = [](auto tipo) -> Fabrica {
        using T = typename decltype(tipo)::type;
        return [](EntornoPrueba& e, const char* texto) { return e.Crea<T>(texto) != nullptr; };
    };
    const Fabrica boton = de(std::type_identity<ControlBoton>{});
    const Fabrica estatico = de(std::type_identity<ControlStatic>{});
    const Fabrica barra = de(std::type_identity<ControlBarra>{});
    const Fabrica tribarra = de(std::type_identity<ControlTriBarra>{});
    const Fabrica contador = de(std::type_identity<ControlContador>{});
    const Fabrica cara = de(std::type_identity<ControlCara>{});
    const Fabrica seleccionada = de(std::type_identity<ControlCaraSeleccionada>{});
    const Fabrica libreta = de(std::type_identity<ControlLibreta>{});
    const Fabrica gestor = de(std::type_identity<ControlGestorCaras>{});
    const Fabrica multi = de(std::type_identity<ControlMulti>{});
    struct Caso {
        const Fabrica* clase;
        const char* texto;
        bool conCaras;
        bool valido;
    } casos[] = {
        {&boton, "[ .ELEM BOTON_A .SIZE ( 8 8 ) ]", true, false},  // no COORDS
        {&boton, "[ .ELEM BOTON_A .COORDS ( 1 ) .SIZE ( 8 8 ) ]", true, false},  // one item only
        {&boton, "[ .ELEM BOTON_A .COORDS ( 1 2 ) .SIZE ( 8 8 ) ]", true, true},
        {&boton, "[ .ELEM BOTON_A .POS ESQUINA .SIZE ( 8 8 ) ]", true, true},
        {&boton, "[ .ELEM BOTON_A .POS NINGUNA .SIZE ( 8 8 ) ]", true, false},
        {&boton, "[ .ELEM BOTON_A .LAYOUT PLANTILLA ]", true, true},  // the template places it
        {&multi, "[ .ELEM MULTI_X .LAYOUT PLANTILLA ]", true, true},
        {&multi, "[ .ELEM MULTI_X ]", true, false},
        {&estatico, "[ .ELEM FONDO .LIBRERIA FONDOS.GRL .COORDS ( 0 0 ) ]", true, false},  // no BMP
        {&estatico, "[ .ELEM FONDO .LIBRERIA FONDOS.GRL .BMP FALTA .COORDS ( 0 0 ) ]", true, false},
        {&estatico, "[ .ELEM FONDO .LIBRERIA FONDOS.GRL .BMP CHAPA .COORDS ( 0 0 ) ]", true, true},
        {&barra, "[ .ELEM NIVEL .NOMBRECHAPA CHAPA .COORDS ( 0 0 ) ]", true, false},  // no NOMBREBARRA
        {&barra, "[ .ELEM NIVEL .NOMBRECHAPA CHAPA .NOMBREBARRA BARRA ]", true, false},  // no COORDS
        {&barra, "[ .ELEM NIVEL .NOMBRECHAPA CHAPA .NOMBREBARRA BARRA .COORDS ( 0 0 ) ]", true, true},
        {&tribarra,
         "[ .ELEM GAUGE .NOMBRECHAPA CHAPA .NOMBREBARRAOXIGENO BARRA .NOMBREBARRAESFUERZO BARRA "
         ".COORDS ( 0 0 ) ]",
         true, false},
        {&tribarra,
         "[ .ELEM GAUGE .NOMBRECHAPA CHAPA .NOMBREBARRAOXIGENO BARRA .NOMBREBARRAESFUERZO BARRA "
         ".NOMBREBARRARESISTENCIA BARRA .COORDS ( 0 0 ) ]",
         true, true},
        {&contador, "[ .ELEM CONTADOR .COORDS ( 0 0 ) ]", true, true},
        {&contador, "[ .ELEM CONTADOR ]", true, false},
        {&cara, "[ .ELEM CARA1 .COORDS ( 0 0 ) .SIZE ( 30 30 ) ]", true, true},
        {&cara, "[ .ELEM CARA1 .COORDS ( 0 0 ) .SIZE ( 30 30 ) ]", false, false},  // no face maker
        {&seleccionada, "[ .ELEM CARASELECCIONADA .COORDS ( 0 0 ) .SIZE ( 30 30 ) ]", true, true},
        {&seleccionada, "[ .ELEM CARASELECCIONADA .COORDS ( 0 0 ) .SIZE ( 30 30 ) ]", false, false},
        {&libreta, "[ .ELEM LIBRETA ]", true, false},  // the notebook map window is not made here
        {&gestor, "[ .ELEM GESTOR ]", true, false},  // COORDS is required
        {&gestor, "[ .ELEM GESTOR .COORDS ( 100 500 ) ]", true, true},
        {&gestor, "[ .COORDS ( 100 500 ) ]", true, false},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        entorno.conCaras = caso.conCaras;
        entorno.AnadeImagen("CHAPA", 10, 20, {1, 2, 3});
        entorno.AnadeImagen("BARRA", 10, 20, {4, 5, 6});
        entorno.AnadeImagen("CRISTAL", 10, 20, {7, 8, 9});
        EXPECT_EQ((*caso.clase)(entorno, caso.texto), caso.valido) << caso.texto;
    }
}

TEST(ControlTerminal, TextoDeAyuda)
{
    struct Caso {
        const char* texto;
        int32_t propia;  // the id whose tooltip the interface writes itself
        const char* esperado;  // null: no tooltip
    } casos[] = {
        {"[ .ELEM BOTON_A .JVKEY USAR ]", -1, nullptr},  // no HTIP
        {"[ .ELEM BOTON_A .HTIP HB01 .JVKEY USAR ]", -1, "Use it \"U\""},
        {"[ .ELEM BOTON_A .HTIP HB01 ]", -1, "Use it "},
        {"[ .ELEM BOTON_A .HTIP HB01 .JVKEY USAR ]", 1, "own tooltip"},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        entorno.idConAyudaPropia = caso.propia;
        auto tecla = entorno.Crea<ControlTecla>(caso.texto);
        ASSERT_TRUE(tecla);
        const char* texto = tecla->GetTextoAyuda();
        if (caso.esperado == nullptr)
            EXPECT_EQ(texto, nullptr) << caso.texto;
        else
            EXPECT_STREQ(texto, caso.esperado) << caso.texto;
    }
}

TEST(ControlTerminal, DescriptoresYVisibilidad)
{
    EntornoPrueba entorno;
    auto boton = entorno.Crea<ControlBoton>("[ .ELEM BOTON_A .COORDS ( 10 10 ) .SIZE ( 8 8 ) ]");
    ASSERT_TRUE(boton);
    DescriptorElemento otro;
    otro.id = 2;
    otro.disponible = 1;
    boton->RecibeDescriptor(otro);
    EXPECT_FALSE(boton->IsDisponible()) << "a descriptor of another element is ignored";
    boton->ActualizaVisibilidad();
    EXPECT_EQ(boton->GetGrafico()->GetPadre(), nullptr);

    DescriptorElemento propio;
    propio.id = 1;
    propio.disponible = 1;
    boton->RecibeDescriptor(propio);
    boton->ActualizaVisibilidad();
    EXPECT_EQ(boton->GetGrafico()->GetPadre(), entorno.raiz);
    boton->SetVisibleGrupo(false);
    boton->ActualizaVisibilidad();
    EXPECT_EQ(boton->GetGrafico()->GetPadre(), nullptr) << "its group switched off hides it";
    boton->SetVisibleGrupo(true);
    boton->ActualizaVisibilidad();
    boton->Oculta();
    EXPECT_TRUE(entorno.raiz->GetHijos().empty());
}

// The element and the window tree may go in either order: an element deleted while shown takes
// its window out of the tree, and a tree deleted first leaves the element without window.
TEST(ControlTerminal, ElementoYArbolSeBorranEnCualquierOrden)
{
    for (const bool arbolPrimero : {false, true}) {
        EntornoPrueba entorno;
        auto boton = entorno.Crea<ControlBoton>("[ .ELEM BOTON_A .EMPIEZADISPONIBLE 1 .COORDS ( 1 1 ) .SIZE ( 8 8 ) ]");
        ASSERT_TRUE(boton);
        boton->ActualizaVisibilidad();
        ASSERT_EQ(entorno.raiz->GetHijos().size(), 1u);
        if (arbolPrimero) {
            entorno.gestor.Libera();
            EXPECT_EQ(boton->GetGrafico(), nullptr);
            boton.reset();
        } else {
            boton.reset();
            EXPECT_TRUE(entorno.raiz->GetHijos().empty());
        }
    }
}

TEST(ControlCaraSeleccionada, LaNotificacion230EncolaCaras)
{
    struct Caso {
        int32_t codigo;
        ControlCaraSeleccionada::AnimacionesCara datos;
        int32_t llamada;  // 0 none, 1 one animation, 2 two
    } casos[] = {
        {230, {3, 4, 5, 6, 1, -1, 0, 0}, 1},
        {230, {3, 4, 5, 6, 0, 9, 7, 8}, 2},
        {231, {3, 4, 5, 6, 1, -1, 0, 0}, 0},
    };
    for (const Caso& caso : casos) {
        EntornoPrueba entorno;
        auto cara = entorno.Crea<ControlCaraSeleccionada>("[ .ELEM CARASELECCIONADA .COORDS ( 0 0 ) .SIZE ( 30 30 ) ]");
        ASSERT_TRUE(cara);
        EXPECT_TRUE(cara->GetGrafico()->IsFlag(V_GraficoControl::AREA_RECTANGULAR)) << "always hit by rectangle";
        cara->Notifica(caso.codigo, &caso.datos);
        ASSERT_EQ(entorno.ultimaCola->llamadas.size(), caso.llamada != 0 ? 1u : 0u);
        EXPECT_EQ(cara->IsDisponible(), caso.llamada != 0);
        if (caso.llamada == 0) continue;
        const auto& l = entorno.ultimaCola->llamadas[0];
        EXPECT_EQ(l[0], caso.llamada);
        EXPECT_EQ(l[1], 3);
        EXPECT_EQ(l[2], 4);
        EXPECT_EQ(l[5], caso.datos.interrumpe);
        if (caso.llamada == 2) {
            EXPECT_EQ((std::array<int32_t, 3>{l[7], l[8], l[9]}), (std::array<int32_t, 3>{9, 7, 8}));
        }
    }
}

}  // namespace
