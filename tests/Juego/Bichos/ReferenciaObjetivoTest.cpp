// Target references and object memory: links that read null once their target is destroyed
// while the cached positions stay, copies, comparisons, and the memory that takes an object's
// state once per change.
#include <gtest/gtest.h>

#include "Juego/Bichos/EscenasPrueba.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"

namespace {

using namespace prueba_escenas;

using ReferenciaObjetivoEscenas = Escenas;

TEST_F(ReferenciaObjetivoEscenas, ATargetReferenceSurvivesItsTargetsDeletion)
{
    ReferenciaObjetivo r;
    auto* b = new Bicho;
    Pon(*b, 1, {1, 2, 3});
    r.SetBicho(b);
    EXPECT_EQ(r.GetBicho(), b);
    EXPECT_EQ(r.GetEscenario(), 1);
    b->PonPosicion({4, 5, 6});
    r.ActualizaPosiciones();
    delete b;
    EXPECT_EQ(r.GetBicho(), nullptr);
    EXPECT_TRUE(r.IsVacia());
    // The last known place stays; nothing refreshes it any more.
    EXPECT_EQ(r.GetPosPunto().posicion.x, 4.0f);
    EXPECT_EQ(r.GetPosicion().posicion.y, 5.0f);
    EXPECT_EQ(r.GetEscenario(), -1);
    r.ActualizaPosiciones();
    EXPECT_EQ(r.GetPosPunto().posicion.z, 6.0f);
    ReferenciaObjetivo copia;
    copia.Asigna(r);
    EXPECT_EQ(copia.GetPosPunto().posicion.x, 4.0f);
}

TEST_F(ReferenciaObjetivoEscenas, APointOnADummyGivesItsOwnerAndBothPositions)
{
    Bicho dueno;
    Pon(dueno, 0, {10, 0, 0});
    auto* dummy = new DummyFalso;
    dummy->dueno = &dueno;
    dummy->posicion = {20, 0, 0};
    dummy->sector = &suelo[1];
    ReferenciaObjetivo r;
    r.SetPunto(D(dummy));
    EXPECT_EQ(r.GetBicho(), &dueno);
    EXPECT_EQ(r.GetDummy(), D(dummy));
    EXPECT_EQ(r.GetPosPunto().posicion.x, 20.0f);
    EXPECT_EQ(r.GetPosicion().posicion.x, 10.0f);
    EXPECT_EQ(r.GetEscenario(), 1);
    r.SetBichoYPunto(D(dummy), {{30, 0, 0}, &suelo[0]});
    EXPECT_EQ(r.GetPosPunto().posicion.x, 30.0f);
    EXPECT_EQ(r.GetEscenario(), 0);
    delete dummy;
    EXPECT_EQ(r.GetBicho(), nullptr);
    EXPECT_EQ(r.GetPosPunto().posicion.x, 30.0f);
}

TEST_F(ReferenciaObjetivoEscenas, CopiesAndComparisons)
{
    Bicho a, b;
    Pon(a, 0, {1, 0, 0});
    Pon(b, 0, {2, 0, 0});
    ReferenciaObjetivo vacia, otraVacia, ra, rb;
    ra.SetBicho(&a);
    ra.SetEtiqueta(7);
    rb.SetBichoEnPosicion(&b, {{9, 9, 9}, nullptr});
    EXPECT_TRUE(vacia.IsIgual(otraVacia));
    EXPECT_FALSE(vacia.IsIgual(ra));
    EXPECT_FALSE(ra.IsIgual(rb));
    EXPECT_EQ(rb.GetPosicion().posicion.x, 9.0f);

    ReferenciaObjetivo copia;
    copia.Asigna(ra);
    EXPECT_TRUE(copia.IsIgual(ra));
    EXPECT_EQ(copia.GetEtiqueta(), 7);
    copia.Copia(ra);
    EXPECT_TRUE(copia.IsIgual(ra));
    EXPECT_EQ(copia.GetEtiqueta(), 0) << "a plain copy leaves the tag";
    copia.Asigna(vacia);
    EXPECT_TRUE(copia.IsVacia());
    EXPECT_EQ(copia.GetPosPunto().posicion.x, 0.0f);
    EXPECT_EQ(copia.GetEscenario(), -1);

    RegistroObjetivo registro;
    EXPECT_FALSE(vacia.IsDistintoDeRegistro(registro));
    registro.enlace.Enlaza(&a);
    registro.etiqueta = 3;
    registro.posicion = {{5, 5, 5}, &suelo[1]};
    EXPECT_TRUE(vacia.IsDistintoDeRegistro(registro));
    EXPECT_FALSE(ra.IsDistintoDeRegistro(registro));
    EXPECT_TRUE(rb.IsDistintoDeRegistro(registro));
    copia.AsignaDesdeRegistro(registro);
    EXPECT_EQ(copia.GetBicho(), &a);
    EXPECT_EQ(copia.GetEtiqueta(), 3);
    EXPECT_EQ(copia.GetEscenario(), 1);
    copia.AsignaPuntoDesdeRegistro(registro);
    EXPECT_TRUE(copia.IsVacia()) << "the record names a bicho, not a dummy";
}

// A behaviour's kind data as four words: tag, two values, counter.
struct DatosTipo {
    int32_t etiqueta, valor1, valor2, contador;
};

TEST(RecuerdoObjeto, TakesEachNewStateOnce)
{
    Bicho objeto;
    DatosTipo datos{4, 10, 20, 1};
    objeto.SetDatosTipo(&datos);
    objeto.PonPosicion({3, 2, 1});
    RecuerdoObjeto r;
    r.Inicializa();
    r.Actualiza(&objeto);
    r.Actualiza(&objeto);
    EXPECT_TRUE(r.IsCambiado());
    EstadoRecordado estado;
    PosicionObjetivo posicion;
    r.Consume(estado, posicion);
    EXPECT_FALSE(r.IsCambiado());
    EXPECT_EQ(estado.valor2, 20);
    EXPECT_EQ(posicion.posicion.x, 3.0f);
    r.Actualiza(&objeto);
    EXPECT_FALSE(r.IsCambiado()) << "same counter, same state";
    datos.contador = 2;
    r.Actualiza(&objeto);
    EXPECT_TRUE(r.IsCambiado());
    // A filter keeps other kinds out; an object without kind data shows nothing.
    r.Reinicia();
    r.SetValor(5);
    r.Actualiza(&objeto);
    EXPECT_FALSE(r.IsRecordado());
    Bicho sinDatos;
    r.SetValor(0);
    r.Actualiza(&sinDatos);
    r.Actualiza(nullptr);
    EXPECT_FALSE(r.IsRecordado());
    EXPECT_TRUE(r.IsInicializado());
}

}  // namespace
