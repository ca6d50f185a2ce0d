#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

#include <new>

int32_t GEVistaObjeto::SetPunto(const float p[3], float r, float altura)
{
    if (GetTipo() != TIPO_PUNTO) {
        aristas.reset();
        contorno.Redimensiona(0);
        plano[0] = 0.0f;
        plano[1] = 0.0f;
        plano[2] = 1.0f;
    }
    plano[3] = -(altura + p[2]);
    flags = TIPO_PUNTO | LADO;
    inicio = 0;
    radio = r;
    numVertices = 0;
    for (int i = 0; i < 3; ++i) punto[i] = p[i];
    return 0;
}

int32_t GEVistaObjeto::SetContorno(const float p[3], uint32_t n, const float pl[4])
{
    if (GetTipo() != TIPO_CONTORNO || numVertices != n) {
        aristas.reset();
        contorno.Redimensiona(0);
        numVertices = 0;
        flags = TIPO_NINGUNO;
        if (n != 0) {
            aristas.reset(new (std::nothrow) LineaArista[n]{});
            if (!aristas) return 1;
        }
        numVertices = n;
    }
    inicio = 0;
    for (int i = 0; i < 3; ++i) punto[i] = p[i];
    for (int i = 0; i < 4; ++i) plano[i] = pl[i];
    radio = 0.0f;
    if (plano[0] != 0.0f || plano[1] != 0.0f) {
        flags = TIPO_CONTORNO | PLANO_GENERAL;
        return 0;
    }
    flags = TIPO_CONTORNO;
    // A plane without c gives no height; it is kept as given rather than divided by zero.
    if (plano[2] != 0.0f) {
        plano[3] /= plano[2];
        plano[2] = 1.0f;
    }
    return 0;
}

int32_t GEVistaObjeto::Libera()
{
    const int32_t respuesta = GetTipo() == TIPO_PUNTO && contorno.cuenta == 0 ? 1 : 0;
    aristas.reset();
    contorno.Redimensiona(0);
    numVertices = 0;
    flags = 0;
    return respuesta;
}

void GEVistaObjeto::SetOrdenForzado(int32_t orden)
{
    flags &= ~MASCARA_FORZADO;
    if (orden == 1)
        flags |= DELANTE;
    else if (orden == -1)
        flags |= DETRAS;
}
