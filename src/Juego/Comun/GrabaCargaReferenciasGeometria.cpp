// Field routines for polygons, edges, graph elements and tracked references.
#include <cstring>

#include "base/EnlaceLista.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

using MG = MundoGrabaCarga;

int32_t GrabaCargaPunteroPoligono(int32_t direccion, PoligonoMapa** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    int32_t poligono = -1, escena = -1;
    if (direccion && *campo != nullptr && mundo != nullptr && !mundo->IndicesPoligono(*campo, poligono, escena))
        poligono = escena = -1;
    if (GrabaCargaValor(direccion, &poligono, flujo) || GrabaCargaValor(direccion, &escena, flujo)) return 1;
    if (!direccion)
        *campo = poligono != -1 && escena != -1 && mundo != nullptr ? mundo->BuscaPoligono(escena, poligono) : nullptr;
    return 0;
}

int32_t GrabaCargaRefTramo(int32_t direccion, TramoPoligono** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    PoligonoMapa* dueno = nullptr;
    int32_t indice = -1;
    if (direccion && *campo != nullptr && mundo != nullptr) {
        dueno = mundo->DuenoTramo(*campo, indice);
        if (dueno == nullptr) indice = -1;
    }
    if (GrabaCargaPunteroPoligono(direccion, &dueno, flujo) || GrabaCargaValor(direccion, &indice, flujo)) return 1;
    if (!direccion) *campo = dueno != nullptr && mundo != nullptr ? mundo->GetTramo(dueno, indice) : nullptr;
    return 0;
}

int32_t GrabaCargaPosMundo(int32_t direccion, Vector3D* posicion, PoligonoMapa** poligono, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaVector(direccion, posicion, flujo)) return 1;
    return GrabaCargaPunteroPoligono(direccion, poligono, flujo);
}

int32_t GrabaCargaPunteroNodoGrafo(int32_t direccion, NodoGrafoRailes** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    const bool banco = mundo != nullptr && mundo->HayBancoGrafos();
    int32_t clave = -1, indiceGrafo = -1;
    if (direccion && *campo != nullptr && banco) {
        GrafoRailes* grafo = nullptr;
        clave = mundo->ClaveNodo(*campo, grafo);
        indiceGrafo = grafo != nullptr ? mundo->GetIndiceGrafo(grafo) : -1;
        if (indiceGrafo == -1) clave = -1;
    }
    if (GrabaCargaValor(direccion, &clave, flujo) || GrabaCargaValor(direccion, &indiceGrafo, flujo)) return 1;
    if (direccion) return 0;
    *campo = nullptr;
    if (clave != -1 && indiceGrafo != -1 && banco)
        if (GrafoRailes* grafo = mundo->GetGrafoPorIndice(indiceGrafo)) *campo = mundo->BuscaNodo(grafo, clave);
    return 0;
}

int32_t GrabaCargaPunteroElementoGrafo(int32_t direccion, AristaGrafoRailes** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    const bool banco = mundo != nullptr && mundo->HayBancoGrafos();
    int32_t clave = -1, claveGrafo = -1;
    if (direccion && *campo != nullptr && banco) {
        GrafoRailes* grafo = nullptr;
        clave = mundo->ClaveArista(*campo, grafo);
        claveGrafo = grafo != nullptr ? mundo->ClaveGrafo(grafo) : -1;
        if (grafo == nullptr) clave = -1;
    }
    if (GrabaCargaValor(direccion, &clave, flujo) || GrabaCargaValor(direccion, &claveGrafo, flujo)) return 1;
    if (!direccion && clave != -1 && claveGrafo != -1 && banco)
        if (GrafoRailes* grafo = mundo->GetGrafoPorClave(claveGrafo)) *campo = mundo->BuscaArista(grafo, clave);
    return 0;
}

int32_t GrabaCargaPoligonoConDatos(int32_t d, PoligonoConDatos* r, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &r->valor, f) || GrabaCargaPunteroPoligono(d, &r->poligono, f) ||
        GrabaCargaValor(d, &r->dato1, f) || GrabaCargaValor(d, &r->dato2, f) || GrabaCargaValor(d, &r->marca, f) ||
        GrabaCargaValor(d, &r->dato3, f) || GrabaCargaVector(d, &r->punto, f))
        return 1;
    return 0;
}

int32_t GrabaCargaPoligonoConDatosExtra(int32_t d, PoligonoConDatosExtra* r, FlujoGrabaCarga* f)
{
    if (GrabaCargaPoligonoConDatos(d, r, f) || GrabaCargaRefTramo(d, &r->tramo, f) ||
        GrabaCargaValor(d, &r->datoExtra, f) || GrabaCargaVector(d, &r->puntoExtra, f))
        return 1;
    return 0;
}

int32_t GrabaCargaReferenciaBicho(int32_t direccion, EnlaceLista* enlace, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    Bicho* bicho = nullptr;
    if (direccion) {
        if (enlace->GetObjetivo() != nullptr && mundo != nullptr)
            bicho = mundo->BichoDeReferenciable(enlace->GetObjetivo());
        return GrabaCargaPunteroBicho(GRABA, &bicho, flujo);
    }
    enlace->Desenlaza();
    if (GrabaCargaPunteroBicho(CARGA, &bicho, flujo)) return 1;
    if (bicho != nullptr && mundo != nullptr) enlace->Enlaza(mundo->ReferenciableDeBicho(bicho));
    return 0;
}

int32_t GrabaCargaReferenciaEnte(int32_t direccion, EnlaceLista* enlace, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    Ente* ente = nullptr;
    if (direccion) {
        if (enlace->GetObjetivo() != nullptr && mundo != nullptr)
            ente = mundo->EnteDeReferenciable(enlace->GetObjetivo());
        return GrabaCargaPunteroEnte(GRABA, &ente, flujo);
    }
    enlace->Desenlaza();
    if (GrabaCargaPunteroEnte(CARGA, &ente, flujo)) return 1;
    if (ente != nullptr && mundo != nullptr) enlace->Enlaza(mundo->ReferenciableDeEnte(ente));
    return 0;
}

int32_t GrabaCargaPunteroEnteDeBicho(int32_t direccion, Ente** campo, FlujoGrabaCarga* flujo)
{
    MG* mundo = GetMundoGrabaCarga();
    char n[32] = {};
    if (direccion) {
        Bicho* b = *campo != nullptr && mundo != nullptr ? mundo->BichoDeEnte(*campo) : nullptr;
        if (const char* nombre = b != nullptr ? mundo->NombreBicho(b) : nullptr)
            std::memcpy(n, nombre, detalle_graba_carga::LongitudAcotada(nombre, 31));
        return GrabaCargaCadena(GRABA, n, sizeof n, flujo);
    }
    *campo = nullptr;
    if (GrabaCargaCadena(CARGA, n, sizeof n, flujo)) return 1;
    if (n[0] != '\0' && mundo != nullptr)
        if (Bicho* b = mundo->BuscaBicho(n)) *campo = mundo->EnteAdjuntoDeBicho(b);
    return 0;
}
