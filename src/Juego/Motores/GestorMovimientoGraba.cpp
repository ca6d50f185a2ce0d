// The movement manager's "GMOV" block, one routine for both directions: the configured byte
// (nothing follows when 0), the tag, the owner, the objects still to cross, the status and the
// command's fields, the path tool and the recorded patrol each behind a presence byte, the
// footstep noise by its index, the approach planner's block, the muted byte and the tag again.
#include <cstring>
#include <new>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

constexpr char ETIQUETA[4] = {'G', 'M', 'O', 'V'};
// What a saved bicho reference takes at least: its presence word.
constexpr uint64_t TAM_MINIMO_BICHO = 4;

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

int32_t Etiqueta(int32_t d, FlujoGrabaCarga* f)
{
    char leida[4];
    std::memcpy(leida, ETIQUETA, 4);
    if (GrabaCargaBytes(f, d, leida, 4)) return 1;
    return std::memcmp(leida, ETIQUETA, 4) == 0 ? 0 : 1;
}

}  // namespace

int32_t GestorMovimiento::GrabaCarga(int32_t d, FlujoGrabaCarga* f)
{
    if (!f) return 1;
    if (!d) {
        Libera();
        VaciaObjetosACruzar();
        Reinicia();
    }
    if (GrabaCargaValor(d, &configurado, f)) return 1;
    if (!configurado) return 0;
    bool bien = Etiqueta(d, f) == 0 && GrabaCargaBicho(d, &bicho, f) == 0 && ObjetosACruzar(d, f) == 0 &&
                Valores(d, f, &palabraEstado, &comando, &radioRuidoPasos, &margenLlegada, &reservadoByte) == 0 &&
                GrabaCargaReferenciaBicho(d, &objetivo, f) == 0 && GrabaCargaBicho(d, &objetoPostura, f) == 0 &&
                GrabaCargaObjetoPorNombre(d, &puntoManejo, f) == 0 &&
                Valores(d, f, &clase, &flagsRuta, &velocidadGiro) == 0;
    if (bien) {
        Vector3D p{posicionObjetivo.x, posicionObjetivo.y, posicionObjetivo.z};
        bien = GrabaCargaPosMundo(d, &p, &posicionObjetivo.poligono, f) == 0;
        if (!d) {
            posicionObjetivo.x = p.x;
            posicionObjetivo.y = p.y;
            posicionObjetivo.z = p.z;
        }
    }
    bien = bien && Valores(d, f, &anguloObjetivo, &velocidad, &postura, &corre, &opcionSigue, &modoAproximacion) == 0 &&
           GrabaCargaPoligono(d, &poligonoReservado, f) == 0 &&
           Valores(d, f, &palabraReservada, &cuentaAtras, &animacionSecuencia) == 0 && PartesGrabadas(d, f) == 0 &&
           GrabaCargaIndiceRuido(d, &ruidoPasos, f) == 0;
    if (bien && aproximador.Serializa(d, f) != 0) {
        if (!d) aproximador.Vacia();
        bien = false;
    }
    bien = bien && GrabaCargaValor(d, &pasosSilenciados, f) == 0 && Etiqueta(d, f) == 0;
    // A command outside the programs cannot be run.
    if (bien && !d && (comando < 0 || comando >= NUM_COMANDOS_MOVIMIENTO)) bien = false;
    // A save that fails leaves the manager as it was; a load that fails leaves it released.
    if (!bien) {
        if (!d) {
            Libera();
            configurado = 0;
        }
        return 1;
    }
    if (!d) aproximador.SetPathTool(pathTool);
    if (!d && patrulla) {
        patrulla->SetBicho(bicho);
        patrulla->SetGestor(this);
    }
    return 0;
}

int32_t GestorMovimiento::ObjetosACruzar(int32_t d, FlujoGrabaCarga* f)
{
    int32_t n = objetosACruzar.GetCuenta();
    if (GrabaCargaValor(d, &n, f)) return 1;
    if (d) {
        for (NodoAnillo* nodo = objetosACruzar.GetPrimero(); nodo != objetosACruzar.GetCabeza();
             nodo = nodo->siguiente) {
            Bicho* b = CLista<Bicho*>::Valor(nodo);
            if (GrabaCargaBicho(d, &b, f)) return 1;
        }
        return 0;
    }
    // The count must fit in what is left of the stream before anything is read for it.
    if (n < 0 || uint64_t(n) * TAM_MINIMO_BICHO > f->GetRestantes()) return 1;
    for (int32_t i = 0; i < n; ++i) {
        Bicho* b = nullptr;
        if (GrabaCargaBicho(d, &b, f) || !objetosACruzar.Anade(b)) return 1;
    }
    return 0;
}

int32_t GestorMovimiento::PartesGrabadas(int32_t d, FlujoGrabaCarga* f)
{
    uint8_t hayPathTool = pathTool != nullptr ? 1 : 0;
    if (GrabaCargaValor(d, &hayPathTool, f) || hayPathTool > 1) return 1;
    if (hayPathTool) {
        if (!d) {
            pathTool = new (std::nothrow) PathTool;
            if (!pathTool) return 1;
            if (pathTool->Serializa(d, f) != 0) {
                // A tool that failed never reached the pool.
                delete pathTool;
                pathTool = nullptr;
                return 1;
            }
        } else if (pathTool->Serializa(d, f) != 0) {
            return 1;
        }
    }
    uint8_t hayPatrulla = patrulla != nullptr ? 1 : 0;
    if (GrabaCargaValor(d, &hayPatrulla, f) || hayPatrulla > 1) return 1;
    if (hayPatrulla) {
        if (!d) patrulla = new (std::nothrow) PatrullaGrabada;
        if (!patrulla || patrulla->GrabaCarga(d, f) != 0) return 1;
    }
    return 0;
}
