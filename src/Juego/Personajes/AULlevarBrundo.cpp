#include "Juego/Personajes/AULlevarBrundo.h"

#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AULlevarBrundo::~AULlevarBrundo()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AULlevarBrundo::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AULlevarBrundo::LimpiaCampos()
{
    estado = LLEVAR_INACTIVO;
    perro = nullptr;
}

int32_t AULlevarBrundo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AULlevarBrundo::Engancha(Bicho* b, ComporUsuario* c)
{
    LimpiaCampos();
    return AccionUsuario::Engancha(b, c);
}

bool AULlevarBrundo::IsCogible(const Bicho* p)
{
    return p != nullptr && p->GetPortador() == nullptr && p->IsEstado(PALABRA_ENTIDAD, ENTIDAD_PERRO_COGIBLE);
}

bool AULlevarBrundo::IsLlevando() const
{
    ObjetosPortados* portados = bicho != nullptr ? bicho->GetObjetosPortados() : nullptr;
    return perro != nullptr && portados != nullptr && portados->BuscaEntrada(perro) != nullptr;
}

void AULlevarBrundo::Suelta()
{
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (!BuscaPuntoAproximacionBicho(bicho, perro, &punto, &poligono, 4, nullptr, false, 0) || poligono == nullptr) {
        punto = bicho->GetPosicion();
        poligono = bicho->GetPoligono();
    }
    bicho->GetObjetosPortados()->Quita(perro, punto, poligono, bicho->GetEscenario());
    perro->RecibeEvento(EVENTO_PERRO_DEJADO, nullptr);
    perro = nullptr;
    bicho->QuitaModeloArma(MODELO_PERRO);
}

void AULlevarBrundo::SueltaPorMuerte()
{
    if (bicho == nullptr || !IsLlevando()) return;
    const PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr && suelo->tipoTerreno == TERRENO_SUBMARINO) return;
    Suelta();
}

bool AULlevarBrundo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_COGE_A_BRUNDO: {
        if (bicho == nullptr || compor == nullptr) return true;
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        perro = p != nullptr ? p->bicho : nullptr;
        if (!IsCogible(perro)) {
            Finaliza(FIN_PROPIO);
            return true;
        }
        compor->SetEnAccion(true);
        if (compor->IrAPuntoManejo(perro, orden->correr == 1, APROXIMACION) != 0) {
            Finaliza(FIN_PROPIO);
            return true;
        }
        estado = LLEVAR_ANDANDO;
        return true;
    }
    case V_SUELTA_A_BRUNDO:
        if (bicho != nullptr && IsLlevando()) {
            Suelta();
            Finaliza(FIN_PROPIO);
        }
        return true;
    case V_DEJA_DE_IR: Finaliza(FIN_PROPIO); return true;
    default: return false;
    }
}

void AULlevarBrundo::Paso()
{
    AccionUsuario::Paso();
    if (estado != LLEVAR_ANDANDO || bicho == nullptr || compor == nullptr) return;
    if (!IsCogible(perro)) {
        // Also the step after taking it: the dog is held now.
        Finaliza(FIN_PROPIO);
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (movimiento == GM_CONSEGUIDO) {
        ObjetosPortados* portados = bicho->GetObjetosPortados();
        if (portados == nullptr || portados->Anade(perro) != 0 || portados->BuscaEntrada(perro) == nullptr) {
            Finaliza(FIN_PROPIO);
            return;
        }
        perro->RecibeEvento(EVENTO_PERRO_COGIDO, bicho);
        bicho->PonModeloArma(MODELO_PERRO);
    } else if (movimiento == GM_FALLIDO) {
        Finaliza(FIN_PROPIO);
    }
}

void AULlevarBrundo::Finaliza(int32_t motivo)
{
    if (motivo == FIN_MUERTE && bicho != nullptr && IsLlevando()) Suelta();
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (bicho != nullptr && bicho->GetEstadoFisico() != FST_AGACHADO) compor->SetEnAccion(false);
    }
    estado = LLEVAR_INACTIVO;
}

int32_t AULlevarBrundo::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr)
        parametros->PonCapacidad(IsLlevando() ? CAPACIDAD_LLEVA_PERRO : CAPACIDAD_PUEDE_COGER_PERRO);
    return 0;
}

int32_t AULlevarBrundo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &perro, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < LLEVAR_INACTIVO || estado > LLEVAR_ANDANDO) {
        LimpiaCampos();
        Reinicia();
        return 1;
    }
    return 0;
}
