#include "Juego/Personajes/AUComidaPerro.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AULanzarGranada.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUComidaPerro::~AUComidaPerro() { LimpiaCampos(); }

void AUComidaPerro::LimpiaCampos()
{
    AULanzarCebo::LimpiaCampos();
    narcotizada = 0;
    comida = nullptr;
}

bool AUComidaPerro::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    if (orden->tipo != V_LANZARCOMIDAPERRO && orden->tipo != V_LANZARCOMIDAPERRO_NARCOTIZADA) return false;
    if (bicho == nullptr || compor == nullptr || estado == CEBO_LANZANDO) return true;
    Empieza(*orden);
    return true;
}

void AUComidaPerro::Empieza(const Orden& orden)
{
    narcotizada = orden.tipo == V_LANZARCOMIDAPERRO_NARCOTIZADA ? 1 : 0;
    if (!bicho->TieneObjetoDeTipo(GetTipoCebo())) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    AceptaOrden(bicho, VOZ_EMPEZAR);
    if (narcotizada != 0) {
        comida = bicho->BuscaObjetoDeTipo(TIPO_COMIDA_NARCOTIZADA);
        if (comida == nullptr) {
            Finaliza(FIN_PROPIO);
            return;
        }
        MarcaObjetoPortado(bicho, comida, true);
    } else {
        SeleccionaObjetoDeTipo(bicho, TIPO_COMIDA, true);
    }
    EmpiezaLanzamiento(orden, ANGULO_SIN_GIRO);
}

void AUComidaPerro::Lanza()
{
    Bicho* item = narcotizada != 0 ? comida : bicho->BuscaObjetoDeTipo(TIPO_COMIDA);
    if (item == nullptr || item->GetPortador() != bicho) return;
    if (narcotizada != 0) {
        MarcaObjetoPortado(bicho, item, false);
    } else {
        SeleccionaObjetoDeTipo(bicho, TIPO_COMIDA, false);
    }
    bicho->SacaObjetoDeGrupo(item, destino.x, destino.y, destino.z, destino.poligono, bicho->GetEscenario());
    DatosLanzamiento datos{bicho, nullptr, destino};
    item->RecibeEvento(AULanzarGranada::EVENTO_LANZADO, &datos);
    lanzado = 1;
}

void AUComidaPerro::Finaliza(int32_t)
{
    LanzaAlFinalizar();
    LimpiaCampos();
}

int32_t AUComidaPerro::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (bicho->TieneObjetoDeTipo(TIPO_COMIDA)) parametros->PonCapacidad(CAPACIDAD_COMIDA);
    if (bicho->TieneObjetoDeTipo(TIPO_COMIDA_NARCOTIZADA)) parametros->PonCapacidad(CAPACIDAD_COMIDA_NARCOTIZADA);
    return r;
}

int32_t AUComidaPerro::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* poligono = destino.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &lanzado, flujo) != 0 || GrabaCargaValor(direccion, &narcotizada, flujo) != 0 ||
        GrabaCargaBicho(direccion, &comida, flujo) != 0 ||
        (direccion == CARGA && estado != CEBO_QUIETO && estado != CEBO_LANZANDO)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    if (direccion == CARGA) destino = PosMundo{punto.x, punto.y, punto.z, poligono};
    return 0;
}
