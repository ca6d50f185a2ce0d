#include "EngineGrafico/Escena/VistasEscenario.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <new>

int32_t VistasEscenario::CreaVistas(int32_t n)
{
    vistas.reset();
    numVistas = 0;
    if (n < 0) return 1;
    if (n > 0) {
        vistas.reset(new (std::nothrow) GEVistaFondo[size_t(n)]);
        if (!vistas) return 1;
    }
    numVistas = n;
    return 0;
}

int32_t VistasEscenario::CreaOcluidores(int32_t n)
{
    ocluidores.reset();
    numOcluidores = 0;
    if (n < 0) return 1;
    if (n > 0) {
        ocluidores.reset(new (std::nothrow) OcluidorEscenario[size_t(n)]);
        if (!ocluidores) return 1;
    }
    numOcluidores = n;
    return 0;
}

void VistasEscenario::LiberaVistas()
{
    vistas.reset();
    numVistas = 0;
    ocluidores.reset();
    numOcluidores = 0;
}

void VistasEscenario::PreparaElementosVista(int32_t i)
{
    const GEVistaFondo* v = GetVista(i);
    if (v == nullptr) return;
    GETransformacion t;
    t.InicializaPunto(v->rotacion, v->inclinacion, v->origen);
    ContextoVista contexto;
    contexto.rotacion = v->rotacion;
    contexto.inclinacion = v->inclinacion;
    contexto.transformacion = &t;
    for (int32_t k = 0; k < numOcluidores; ++k) ocluidores[k].CreaVista(contexto, i);
}

void VistasEscenario::LiberaElementosVista(int32_t i)
{
    for (int32_t k = 0; k < numOcluidores; ++k) ocluidores[k].LiberaVista(i);
}

void VistasEscenario::Libera()
{
    camaras.LiberaVistas();
    camaras.Libera();
    datos.Libera();
    bloques.Libera();
    agua.Libera();
}
