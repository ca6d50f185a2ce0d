// The save record of a placed world object, field by field.
#include <cstring>

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "data/GrabaCarga.h"

int32_t ObjetoMundo::GrabaCargaFijos(int32_t d, FlujoGrabaCarga* f)
{
    int32_t posicionAngulo = angulo;
    if (GrabaCargaValor(d, &inicializado, f) || GrabaCargaValor(d, &visible, f) ||
        GrabaCargaValor(d, &valorDibujo, f) || GrabaCargaValor(d, &congelado, f) || GrabaCargaValor(d, &escenario, f) ||
        GrabaCargaValor(d, &opciones, f) || GrabaCargaValor(d, &tinte, f) || GrabaCargaValor(d, &reservado, f) ||
        GrabaCargaValor(d, &marcador, f) || GrabaCargaValor(d, &capa, f) || GrabaCargaValor(d, &animacion, f) ||
        GrabaCargaValor(d, &frame, f) || GrabaCargaValor(d, &volumenCilindro, f) ||
        GrabaCargaValor(d, &alturaVolumen, f) || GrabaCargaValor(d, &radioVolumen, f) ||
        GrabaCargaValor(d, &numPuntosVolumen, f) || GrabaCargaValor(d, &posicionAngulo, f) ||
        GrabaCargaVector(d, &posicion, f) || GrabaCargaValor(d, &reservado2, f) || GrabaCargaValor(d, &flagDibujo, f))
        return 1;
    angulo = posicionAngulo;
    return 0;
}

int32_t ObjetoMundo::Graba(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Reinicia();
    if (GrabaCargaFijos(direccion, flujo)) {
        if (direccion == CARGA) Reinicia();
        return 1;
    }
    uint8_t hayPuntos = puntosVolumen != nullptr ? 1 : 0;
    bool bien = GrabaCargaValor(direccion, &hayPuntos, flujo) == 0;
    if (bien && direccion == CARGA && hayPuntos) {
        // The count was read with the fixed fields: bounded before it allocates.
        bien = hayPuntos == 1 && numPuntosVolumen > 0 && numPuntosVolumen <= MAX_PUNTOS_VOLUMEN_OBJETO &&
               uint64_t(numPuntosVolumen) * 8 <= flujo->GetRestantes();
        if (bien) puntosVolumen = std::make_unique<Punto2D[]>(static_cast<size_t>(numPuntosVolumen));
    }
    for (int32_t i = 0; bien && hayPuntos && i < numPuntosVolumen; ++i)
        bien = GrabaCargaValor(direccion, &puntosVolumen[i].x, flujo) == 0 &&
               GrabaCargaValor(direccion, &puntosVolumen[i].y, flujo) == 0;
    bien = bien && GrabaCargaBytes(flujo, direccion, nombreConjunto, TAM_NOMBRE_CONJUNTO) == 0;
    nombreConjunto[TAM_NOMBRE_CONJUNTO - 1] = '\0';
    // A polygon volume needs its points, and an object without a graphic has none to rebuild.
    if (bien && direccion == CARGA && inicializado && !volumenCilindro && puntosVolumen == nullptr) bien = false;
    bien = bien && Serializa(direccion, flujo) == 0;
    if (!bien && direccion == CARGA) Reinicia();
    return bien ? 0 : 1;
}

int32_t ObjetoMundo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA && !Restaura()) return 1;
    uint32_t hayReproductor = reproductor != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &hayReproductor, flujo)) return 1;
    if (hayReproductor == 0) return 0;
    if (direccion == CARGA && !CreaReproductor()) return 1;
    return reproductor->Serializa(direccion, flujo) != 0 ? 1 : 0;
}

bool ObjetoMundo::Restaura()
{
    if (!inicializado) return true;
    char nombre[TAM_NOMBRE_CONJUNTO];
    std::memcpy(nombre, nombreConjunto, sizeof(nombre));
    if (!CargaConjunto(nombre)) return false;
    if (!InsertaEnVista(escenario, opciones, capa)) return false;
    const bool volumen = volumenCilindro
                             ? SetVolumenCilindro(radioVolumen, alturaVolumen)
                             : SetVolumenPoligonoPropio(numPuntosVolumen, puntosVolumen.release(), alturaVolumen);
    if (!volumen) return false;
    if (!IsAnimacionValida(animacion)) return false;
    const int32_t indice = IndiceFrame(frame, GetNumFrames());
    if (indice >= 0) SetFrameDirecto(GetItem(animacion, indice));
    grafico->posicionDibujo[0] = grafico->posicionReferencia[0] = posicion.x;
    grafico->posicionDibujo[1] = grafico->posicionReferencia[1] = posicion.y;
    grafico->posicionDibujo[2] = grafico->posicionReferencia[2] = posicion.z;
    grafico->angulo = angulo;
    if (!visible) grafico->flags |= GEObjetoGrafico::OCULTO;
    if (marcador != 0) SetMarcador(marcador);
    return true;
}

void ObjetoMundo::RestauraReproductor()
{
    if (grafico != nullptr) grafico->palabra = uint32_t(valorDibujo);
    if (reproductor != nullptr) reproductor->Recrea();
}
