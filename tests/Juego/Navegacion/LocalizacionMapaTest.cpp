// A route step set up again after use starts as a fresh one.
#include <gtest/gtest.h>

#include "Juego/Navegacion/LocalizacionMapa.h"

namespace {

TEST(LocalizacionMapa, InicializaDejaUnPasoNuevo)
{
    LocalizacionMapa l;
    l.tipo = LOCALIZACION_ACANTILADO;
    l.poligono = reinterpret_cast<PoligonoMapa*>(&l);
    l.indiceEntrada = l.indicePaso = l.indiceTramoSalida = l.indiceSubtramoSalida = 3;
    l.numeroPaso = 7;
    l.cambiaPostura = 1;
    l.tipoPostura = 0;
    l.puntoPostura = {1, 2, 3};
    l.Inicializa();
    EXPECT_EQ(l.tipo, 0);
    EXPECT_EQ(l.poligono, nullptr);
    for (int32_t indice : {l.indiceEntrada, l.indicePaso, l.indiceTramoSalida, l.indiceSubtramoSalida})
        EXPECT_EQ(indice, -1);
    EXPECT_EQ(l.numeroPaso, 0);
    EXPECT_EQ(l.cambiaPostura, 0);
    EXPECT_EQ(l.tipoPostura, 2);
    EXPECT_EQ(l.puntoPostura, (Vector3D{0, 0, 0}));
}

}  // namespace
